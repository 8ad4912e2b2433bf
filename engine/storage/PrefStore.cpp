/*
 * Keeps preference values in a map and, while open, in a table on disk as well. Open takes the
 * folder lock, lets BeforeOpen prepare, then loads the rows that decode into the map. Set, Delete
 * and DeleteAll change the table first and the map second, so a failed write leaves the map
 * unchanged. Subclasses supply the cell format through Encode and Decode.
 */
#include "engine/storage/PrefStore.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/DataDirLock.h"

namespace eng {

PrefStore::PrefStore(std::string name, std::string fileName)
    : _name(std::move(name)), _fileName(std::move(fileName)) {}

PrefStore::~PrefStore() = default;

bool PrefStore::Open(const std::filesystem::path& dir) {
  Close();
  if (!DataDir::Ensure(dir)) return false;
  std::string problem;
  _lock = DataDirLock::Acquire(dir, problem);
  if (!_lock) {
    Debug::LogError(_name + " in " + dir.string() + " could not be opened: " + problem);
    return false;
  }
  // Under the lock: no other copy can create or move the files while this one reads them.
  std::vector<PrefRow> rows;
  // If BeforeOpen refuses, _table is still null from Close() and the failure path below gives the
  // lock back.
  if (BeforeOpen(dir)) _table = PrefTable::Open(dir / _fileName, _name, rows);
  if (!_table) {
    _lock.reset();
    return false;
  }
  // A row that Decode rejects is left out of the map and loading goes on.
  for (const auto& [key, cell] : rows)
    if (auto value = Decode(key, cell)) _values.insert_or_assign(key, std::move(*value));
  return true;
}

void PrefStore::Close() {
  // The table goes before the lock, so the folder is still held while the table is being dropped.
  _table.reset();
  _lock.reset();
  _values.clear();
  _warned = false;
  AfterClose();
}

const PrefValue* PrefStore::Find(const std::string& key) {
  WarnIfMemoryOnly();
  auto it = _values.find(key);
  return it == _values.end() ? nullptr : &it->second;
}

bool PrefStore::Set(const std::string& key, PrefValue value) {
  WarnIfMemoryOnly();
  if (_table) {
    auto cell = Encode(key, value);
    if (!cell || !_table->Put(key, *cell)) return false;
  }
  _values.insert_or_assign(key, std::move(value));
  return true;
}

bool PrefStore::Delete(const std::string& key) {
  WarnIfMemoryOnly();
  if (_table && !_table->Delete(key)) return false;
  _values.erase(key);
  return true;
}

bool PrefStore::DeleteAll() {
  WarnIfMemoryOnly();
  if (_table && !_table->DeleteAll()) return false;
  _values.clear();
  return true;
}

void PrefStore::WarnIfMemoryOnly() {
  // Close() clears _warned, so each closed period warns at most once.
  if (_table || _warned) return;
  _warned = true;
  Debug::LogWarning(_name + " are not open; values are kept in memory for this run only");
}

}  // namespace eng

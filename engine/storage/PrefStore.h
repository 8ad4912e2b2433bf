#pragma once
// The shared core of the preference stores: the committed values mirrored in memory, so that reads
// cost one hash lookup (cheap enough for a per-frame read), and the table that makes every write
// durable before it is acknowledged. Only this process writes the file (the table holds it
// exclusively), so the mirror is always what the file holds.
// A store that is not open keeps its values in memory for the run only, and says so once.
// Main thread only.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/storage/PrefTable.h"

namespace eng {

using PrefValue = std::variant<int, float, std::string>;

class DataDirLock;

class PrefStore {
 public:
  // name: how log lines name the store ("Preferences"); fileName: its database inside the directory.
  PrefStore(std::string name, std::string fileName);
  virtual ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // Closes, then opens dir/fileName and loads every stored value, holding dir's DataDirLock while
  // open. On false (logged) the store stays closed and empty, in memory only: also when another
  // process uses the folder.
  bool Open(const std::filesystem::path& dir);
  // Drops the file and every value; the store is back to memory only.
  void Close();
  bool isOpen() const { return _table != nullptr; }

  // The value of key when it is stored as a T, otherwise def. Never writes.
  template <class T>
  T Get(const std::string& key, T def) {
    const PrefValue* value = Find(key);
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : def;
  }
  bool Has(const std::string& key) { return Find(key) != nullptr; }

  // Each writes through to the file and changes the mirror only once the file has committed; false
  // (logged) when it did not, and the value read stays what is stored.
  bool Set(const std::string& key, PrefValue value);
  bool Delete(const std::string& key);
  bool DeleteAll();

  const std::string& name() const { return _name; }

 protected:
  // Called by Open after the directory exists and before the table opens; false stops the opening.
  virtual bool BeforeOpen(const std::filesystem::path&) { return true; }
  // Called by Close after the table is dropped.
  virtual void AfterClose() {}
  // The cell that stores value under key, or nullopt (logged) when it cannot be made.
  virtual std::optional<PrefCell> Encode(const std::string& key, const PrefValue& value) = 0;
  // The value a stored cell holds, or nullopt (logged) when it holds none this store can read.
  virtual std::optional<PrefValue> Decode(const std::string& key, const PrefCell& cell) = 0;

 private:
  const PrefValue* Find(const std::string& key);
  void WarnIfMemoryOnly();

  std::string _name;
  std::string _fileName;
  std::shared_ptr<DataDirLock> _lock;  // held while the table is open
  std::unique_ptr<PrefTable> _table;
  std::unordered_map<std::string, PrefValue> _values;
  bool _warned = false;
};

}  // namespace eng

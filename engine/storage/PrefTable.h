#pragma once
// The durable half of a preference store: one SQLite file, one row per key. Each Put, Delete and
// DeleteAll is its own committed transaction in the write-ahead log (synchronous=NORMAL): once it has
// returned true the change survives the process being killed at any moment (power loss is not
// covered). The file is held in exclusive locking mode for the table's whole life, so a second
// process opening the same file fails instead of silently overwriting this one's values.
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// A stored value as SQLite keeps it: integer, real, text or blob.
using PrefCell = std::variant<std::int64_t, double, std::string, std::vector<unsigned char>>;
using PrefRow = std::pair<std::string, PrefCell>;

class PrefTable {
 public:
  // Opens or creates file and fills rows with every stored row (rows holding NULL are skipped).
  // A new file is created owner-only (0600). A file that opens but is not a sound database (not a
  // database, corrupt, failing its integrity check) is moved aside with MoveAside, an error naming
  // both paths is logged and an empty table is created in its place. Null, with a logged error and
  // nothing moved, when the file cannot be opened at all (this user may not read or write it,
  // locked by another process, directory read-only).
  // `what` names the store in log lines ("Preferences").
  static std::unique_ptr<PrefTable> Open(const std::filesystem::path& file, std::string_view what,
                                         std::vector<PrefRow>& rows);
  ~PrefTable();
  PrefTable(const PrefTable&) = delete;
  PrefTable& operator=(const PrefTable&) = delete;

  // Each returns false, with a logged error naming the key, when the change was not committed; the
  // file then holds what it held before.
  bool Put(const std::string& key, const PrefCell& cell);
  bool Delete(const std::string& key);
  bool DeleteAll();

  // Renames file, and its -wal and -shm companions when present, to file + "." + tag + "-" +
  // local timestamp (plus "-N" when that name is taken). Never deletes anything. The new path of the
  // main file, or nullopt with a logged error when it could not be moved.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                        std::string_view tag);

 private:
  PrefTable(sqlite3* db, std::filesystem::path file, std::string what);
  bool Run(sqlite3_stmt* statement, std::string_view action, const std::string& key);

  sqlite3* _db;
  std::filesystem::path _file;
  std::string _what;
  sqlite3_stmt* _put = nullptr;
  sqlite3_stmt* _delete = nullptr;
  sqlite3_stmt* _deleteAll = nullptr;
};

}  // namespace eng

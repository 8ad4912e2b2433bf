/*
 * Keeps preference rows in a one-table SQLite file, loading them all at open and then writing
 * single changes. PrefTable::Open gets a checked connection and the loaded rows from Connect,
 * moves a file with unusable content aside and tries once more, then prepares the three statements
 * that the table owns until it is destroyed. Put, Delete and DeleteAll bind their arguments and
 * hand over to Run, which steps, resets and logs. Failures travel as a Failure value, whose code
 * decides whether a file may be moved and whose message ends up in the log.
 */
#include "engine/storage/PrefTable.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

// The message is a copy because SQLite's own error text belongs to the connection. Connect closes
// that connection on failure, while Open logs the message afterwards.
struct Failure {
  int code = SQLITE_OK;
  std::string message;
};

// Call this right after the failing call, before anything else uses db, since sqlite3_errmsg
// describes the latest call. Without a handle, the generic text for rc has to do.
Failure FailureOf(sqlite3* db, int rc) {
  return {rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

bool Exec(sqlite3* db, const char* sql, Failure& failure) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) failure = FailureOf(db, rc);
  return rc == SQLITE_OK;
}

// The first column of the first row of sql, as text.
bool QueryText(sqlite3* db, const char* sql, std::string& out, Failure& failure) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    // A statement that yields no row leaves rc at SQLITE_DONE, which is reported as a failure and
    // leaves out untouched.
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      // The text belongs to the statement, so it is copied before the finalize below.
      out = text ? reinterpret_cast<const char*>(text) : "";
      rc = SQLITE_OK;
    }
  }
  if (rc != SQLITE_OK) failure = FailureOf(db, rc);
  sqlite3_finalize(statement);
  return rc == SQLITE_OK;
}

// Appends to rows and may leave some there after an error, so callers clear them: Connect before
// reading, Open before it returns null.
bool ReadRows(sqlite3* db, std::vector<PrefRow>& rows, Failure& failure) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &statement, nullptr);
  // A failed prepare skips the loop. Each row sets rc back to SQLITE_OK so that the loop steps
  // again; it ends on SQLITE_DONE after the last row or on an error code, and only SQLITE_DONE
  // counts as success.
  while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    const unsigned char* key = sqlite3_column_text(statement, 0);
    if (!key) continue;
    // The byte count is asked for after the text, as a conversion to text could change it. Using
    // it keeps a key with an embedded zero byte whole.
    std::string name(reinterpret_cast<const char*>(key),
                     static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    // The value column has no declared type, so SQLite keeps each value in the storage class it
    // was bound with, and that class picks the PrefCell alternative.
    switch (sqlite3_column_type(statement, 1)) {
      case SQLITE_INTEGER:
        rows.emplace_back(std::move(name), std::int64_t{sqlite3_column_int64(statement, 1)});
        break;
      case SQLITE_FLOAT:
        rows.emplace_back(std::move(name), sqlite3_column_double(statement, 1));
        break;
      case SQLITE_TEXT: {
        const unsigned char* text = sqlite3_column_text(statement, 1);
        auto size = static_cast<size_t>(sqlite3_column_bytes(statement, 1));
        rows.emplace_back(std::move(name),
                          std::string(text ? reinterpret_cast<const char*>(text) : "", size));
        break;
      }
      case SQLITE_BLOB: {
        auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 1));
        auto size = static_cast<size_t>(sqlite3_column_bytes(statement, 1));
        // SQLite returns a null pointer for a blob of length zero, which is a stored empty value
        // and not a missing one.
        rows.emplace_back(std::move(name), blob ? std::vector<unsigned char>(blob, blob + size)
                                                : std::vector<unsigned char>{});
        break;
      }
      default:
        break;  // NULL: nothing stored
    }
  }
  if (rc != SQLITE_DONE) failure = FailureOf(db, rc);
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE;
}

// Opens, checks and reads the file; null with the reason on any failure.
sqlite3* Connect(const fs::path& file, std::vector<PrefRow>& rows, Failure& failure) {
  // Open may call this twice with the same vector, so rows from a failed first try must not
  // remain.
  rows.clear();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails. It supplies the message and must
    // still be closed; closing null does nothing.
    failure = FailureOf(db, rc);
    sqlite3_close(db);
    return nullptr;
  }
  // Without extended codes every I/O error would arrive as plain SQLITE_IOERR, and Unusable could
  // not tell a failed read from the others.
  sqlite3_extended_result_codes(db, 1);
  // Waits up to 100 milliseconds for another holder's lock before giving up.
  sqlite3_busy_timeout(db, 100);
  std::string mode;
  std::string check;
  // Exclusive locking is set before the first access so that no shared-memory index is used, and
  // the immediate transaction takes the lock now rather than at the first write.
  bool ok = Exec(db, "PRAGMA locking_mode=EXCLUSIVE", failure) &&
            QueryText(db, "PRAGMA journal_mode=WAL", mode, failure) &&
            Exec(db, "PRAGMA synchronous=NORMAL", failure) && Exec(db, "BEGIN IMMEDIATE; COMMIT", failure) &&
            QueryText(db, "PRAGMA quick_check", check, failure);
  if (ok && sqlite3_db_readonly(db, "main") == 1) {
    failure = {SQLITE_READONLY, "the file is read-only"};
    ok = false;
  } else if (ok && mode != "wal") {
    failure = {SQLITE_CANTOPEN, "write-ahead logging unavailable (journal mode " + mode + ")"};
    ok = false;
  } else if (ok && check != "ok") {
    failure = {SQLITE_CORRUPT, "integrity check: " + check};
    ok = false;
  }
  ok = ok &&
       Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
            failure) &&
       ReadRows(db, rows, failure);
  if (!ok) {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

// A failure that says the file's content cannot be used, as opposed to the file being locked,
// read-only, closed to this user, out of space or the process being short of descriptors; only such
// a file is moved aside.
bool Unusable(int code) {
  // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 & 0xff
  // is 10, SQLITE_IOERR. The full code is then compared so that only failed or short reads count.
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
      return true;
    case SQLITE_IOERR:
      return code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ;
    default:
      return false;
  }
}

// Gives local time as zero-padded digits, date then time, so 7:05:02 ends in "-070502". If the
// conversion fails, the plain seconds count is used.
std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return std::to_string(now);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

// Appends to the name itself, without a separator or a change of extension: "prefs.db" and "-wal"
// give "prefs.db-wal", the name SQLite uses for the log.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path out = file;
  out += std::string(suffix);
  return out;
}

}  // namespace

std::unique_ptr<PrefTable> PrefTable::Open(const fs::path& file, std::string_view what,
                                           std::vector<PrefRow>& rows) {
  // A file this user may not read or write is intact as far as anyone knows: it is refused, never
  // moved aside as corrupt (the player's progress would restart for a permission).
  std::error_code ec;
  if (fs::exists(file, ec) && ::access(file.c_str(), R_OK | W_OK) != 0) {
    Debug::LogError(std::string(what) + " file " + file.string() + " cannot be opened (" +
                    std::strerror(errno) + "); it was left as it is");
    rows.clear();
    return nullptr;
  }
  // Created owner-only before the database opens it (its logs take the same permissions).
  std::string problem;
  if (!DataDir::CreatePrivateFile(file, problem)) {
    Debug::LogError(std::string(what) + " file " + file.string() + " could not be created (" + problem + ")");
    rows.clear();
    return nullptr;
  }
  Failure failure;
  sqlite3* db = Connect(file, rows, failure);
  if (!db && fs::exists(file, ec) && Unusable(failure.code)) {
    // Connect has already closed its handle when it returns null, so no connection of this table
    // is open during the rename.
    if (auto moved = MoveAside(file, "corrupt")) {
      Debug::LogError(std::string(what) + " file " + file.string() + " could not be read (" +
                      failure.message + "); moved it to " + moved->string() + " and started with defaults");
      // The second try replaces failure, so the log below gives the latest reason. If the move
      // failed, it still holds the first one.
      db = Connect(file, rows, failure);
    }
  }
  if (!db) {
    Debug::LogError(std::string(what) + " file " + file.string() + " could not be opened (" +
                    failure.message + ")");
    rows.clear();
    return nullptr;
  }
  // The table owns db from here on, so the early return below closes it through the destructor.
  std::unique_ptr<PrefTable> table(new PrefTable(db, file, std::string(what)));
  const char* put =
      "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
  // The statements are compiled once and reused for the table's whole life, which is what the
  // persistent flag tells SQLite. Those not reached after a failure stay null, and finalizing null
  // does nothing.
  if (sqlite3_prepare_v3(db, put, -1, SQLITE_PREPARE_PERSISTENT, &table->_put, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                         &table->_delete, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &table->_deleteAll,
                         nullptr) != SQLITE_OK) {
    Debug::LogError(std::string(what) + " file " + file.string() + " could not be opened (" +
                    sqlite3_errmsg(db) + ")");
    rows.clear();
    return nullptr;
  }
  return table;
}

PrefTable::PrefTable(sqlite3* db, fs::path file, std::string what)
    : _db(db), _file(std::move(file)), _what(std::move(what)) {}

// Statements go first: sqlite3_close refuses to close a connection that still has any, and the
// file would stay locked.
PrefTable::~PrefTable() {
  sqlite3_finalize(_put);
  sqlite3_finalize(_delete);
  sqlite3_finalize(_deleteAll);
  sqlite3_close(_db);
}

bool PrefTable::Put(const std::string& key, const PrefCell& cell) {
  // SQLITE_STATIC makes SQLite use the caller's bytes without a copy. That holds because key and
  // cell outlive the call and Run clears the bindings before returning.
  sqlite3_bind_text64(_put, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  struct Bind {
    sqlite3_stmt* s;
    void operator()(std::int64_t v) const { sqlite3_bind_int64(s, 2, v); }
    void operator()(double v) const { sqlite3_bind_double(s, 2, v); }
    void operator()(const std::string& v) const {
      sqlite3_bind_text64(s, 2, v.data(), v.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    void operator()(const std::vector<unsigned char>& v) const {
      // An empty vector may have a null data pointer, and binding that would store NULL. ReadRows
      // skips NULL, so the key would be gone at the next open.
      if (v.empty())
        sqlite3_bind_zeroblob(s, 2, 0);
      else
        sqlite3_bind_blob64(s, 2, v.data(), v.size(), SQLITE_STATIC);
    }
  };
  std::visit(Bind{_put}, cell);
  return Run(_put, "store", key);
}

// A key without a row also ends in SQLITE_DONE, so deleting it returns true.
bool PrefTable::Delete(const std::string& key) {
  sqlite3_bind_text64(_delete, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  return Run(_delete, "delete", key);
}

bool PrefTable::DeleteAll() {
  return Run(_deleteAll, "delete", "every key");
}

bool PrefTable::Run(sqlite3_stmt* statement, std::string_view action, const std::string& key) {
  int rc = sqlite3_step(statement);
  // Copied before the reset, since later calls on the connection can replace the text.
  std::string message = rc == SQLITE_DONE ? "" : sqlite3_errmsg(_db);
  // A stepped statement must be reset before it can be bound again, after a failure too.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE) return true;
  Debug::LogError(_what + ": could not " + std::string(action) + " \"" + key + "\" in " + _file.string() +
                  " (" + message + "); the stored value is unchanged");
  return false;
}

std::optional<fs::path> PrefTable::MoveAside(const fs::path& file, std::string_view tag) {
  std::error_code ec;
  fs::path base = WithSuffix(file, "." + std::string(tag) + "-" + Timestamp());
  fs::path target = base;
  // The first free name wins, counting from the base each time: base, base-2, base-3, up to
  // base-1000. A leftover log under a candidate name also rules it out, because the rename would
  // replace it.
  for (int n = 2; fs::exists(target, ec) || fs::exists(WithSuffix(target, "-wal"), ec); ++n) {
    if (n > 1000) {
      Debug::LogError("Could not find a free name to move " + file.string() + " aside; it stays in place");
      return std::nullopt;
    }
    target = WithSuffix(base, "-" + std::to_string(n));
  }
  // The main file first: a log file moved without its database would lose the changes it holds.
  for (std::string_view suffix : {"", "-wal", "-shm"}) {
    fs::path from = WithSuffix(file, suffix);
    // The main file is always tried, so its absence is an error; the companions may be missing.
    if (!suffix.empty() && !fs::exists(from, ec)) continue;
    fs::rename(from, WithSuffix(target, suffix), ec);
    if (ec) {
      Debug::LogError("Could not move " + from.string() + " aside to " + WithSuffix(target, suffix).string() +
                      " (" + ec.message() + ")");
      return std::nullopt;
    }
  }
  return target;
}

}  // namespace eng

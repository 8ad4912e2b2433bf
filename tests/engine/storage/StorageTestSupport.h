#pragma once
// Shared by the storage tests: a temporary directory removed afterwards, a fixture over one store
// opened in it, and direct SQL on a store's file for arranging faults the stores must survive.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace storagetest {

// The storage tests' temporary directory.
class TempDir : public test::TempDir {
 public:
  TempDir() : test::TempDir("brumlo-storage") {}
};

// Runs sql on file with its own connection; the result of the first column of the first row as text.
inline std::string Sql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string out;
  // Never creates the file: a check must not leave a store behind that the code would then find.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
      int rc = sqlite3_step(statement);
      if (rc == SQLITE_ROW && sqlite3_column_text(statement, 0))
        out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      else if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        ADD_FAILURE() << "SQL failed: " << sql << ": " << sqlite3_errmsg(db);
    } else {
      ADD_FAILURE() << "SQL failed: " << sql << ": " << sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return out;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Store is Prefs or SecurePrefs: open in a fresh directory for each test, with the log captured.
template <class Store>
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Store::Open(dir.Path())); }
  void TearDown() override { Store::Close(); }
  void Reopen() {
    Store::Close();
    ASSERT_TRUE(Store::Open(dir.Path()));
  }
  std::filesystem::path File() const { return dir.Path() / Store::FILE_NAME; }
  // Files in the directory whose name starts with prefix.
  std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
      if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
  }

  TempDir dir;
  eng::LogCapture log;
};

}  // namespace storagetest

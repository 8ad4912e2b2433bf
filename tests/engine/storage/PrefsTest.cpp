/*
 * Exercises the plain preference store, whose typed values are read back from memory and again
 * after the store is closed and reopened on the same folder. Fixture tests begin with an open
 * store; those that touch its file directly, through SQL, raw writes or a second SQLite
 * connection, close it first so that the next Open meets the change. The store is one per process,
 * so the tests without the fixture close it at their end to keep their in-memory values from the
 * tests that follow.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageTestSupport.h"

namespace fs = std::filesystem;
using eng::Prefs;
using storagetest::Sql;

namespace {

class PrefsTest : public storagetest::StoreTest<Prefs> {};

TEST_F(PrefsTest, EveryTypeRoundTripsAndSurvivesReopen) {
  // The explicit length keeps the NUL and the b after it; built from the literal alone, the string
  // would end at a.
  const std::string withNul("a\0b", 3);
  ASSERT_TRUE(Prefs::SetInt("min", std::numeric_limits<int>::min()));
  ASSERT_TRUE(Prefs::SetInt("max", std::numeric_limits<int>::max()));
  ASSERT_TRUE(Prefs::SetFloat("f", 0.1f));
  ASSERT_TRUE(Prefs::SetFloat("inf", -std::numeric_limits<float>::infinity()));
  ASSERT_TRUE(Prefs::SetString("s", "Grüße, 你好"));
  ASSERT_TRUE(Prefs::SetString("empty", ""));
  ASSERT_TRUE(Prefs::SetString("nul", withNul));
  // The first pass reads the values as just set; the Reopen at the end of the body makes the
  // second pass read what the file gave back.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "from memory" : "after reopening");
    EXPECT_EQ(Prefs::GetInt("min", 1), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int>::max());
    // Exact comparison is right here: SQLite holds reals as doubles, and a float widened to a
    // double and narrowed again is unchanged.
    EXPECT_EQ(Prefs::GetFloat("f"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Prefs::GetString("s"), "Grüße, 你好");
    EXPECT_TRUE(Prefs::HasKey("empty"));
    // A stored empty string is a value, so the default must not take its place.
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
    EXPECT_EQ(Prefs::GetString("nul"), withNul);
    Reopen();
  }
  EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0);
}

TEST_F(PrefsTest, MissingKeyReadsDefaultAndNothingIsWritten) {
  EXPECT_EQ(Prefs::GetInt("none", 5), 5);
  EXPECT_EQ(Prefs::GetFloat("none", 1.5f), 1.5f);
  EXPECT_EQ(Prefs::GetString("none", "d"), "d");
  EXPECT_FALSE(Prefs::HasKey("none"));
  Prefs::Close();
  // Counted in the file itself, which shows that reading with a default adds no row.
  EXPECT_EQ(Sql(File(), "SELECT count(*) FROM prefs"), "0");
}

TEST_F(PrefsTest, ValueOfAnotherTypeReadsAsDefault) {
  ASSERT_TRUE(Prefs::SetInt("i", 3));
  ASSERT_TRUE(Prefs::SetFloat("f", 3.5f));
  ASSERT_TRUE(Prefs::SetString("s", "3"));
  // Nothing is converted: the text 3 does not read as an integer, nor the integer 3 as a float.
  // The second pass shows that the types survive in the file too.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(Prefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("i", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetString("f", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("s", -1.0f), -1.0f);
    Reopen();
  }
  // A write of another type replaces the value and its type.
  ASSERT_TRUE(Prefs::SetString("i", "now text"));
  Reopen();
  EXPECT_EQ(Prefs::GetInt("i", -1), -1);
  EXPECT_EQ(Prefs::GetString("i"), "now text");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllAreDurable) {
  for (const char* key : {"a", "b", "c"}) ASSERT_TRUE(Prefs::SetInt(key, 1));
  ASSERT_TRUE(Prefs::DeleteKey("b"));
  // Deleting a key that does not exist counts as success.
  ASSERT_TRUE(Prefs::DeleteKey("never set"));
  Reopen();
  EXPECT_TRUE(Prefs::HasKey("a"));
  EXPECT_FALSE(Prefs::HasKey("b"));
  ASSERT_TRUE(Prefs::DeleteAll());
  // Checked before the reopen to show that the values leave memory at once, and after it to show
  // that they left the file.
  EXPECT_FALSE(Prefs::HasKey("a"));
  Reopen();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_FALSE(Prefs::HasKey("c"));
}

TEST_F(PrefsTest, NanIsRefusedAndTheStoredValueStays) {
  ASSERT_TRUE(Prefs::SetFloat("f", 2.0f));
  // SQLite turns NaN into NULL, so it could not be read back as a float. The setter returns false
  // and 2.0 stays.
  EXPECT_FALSE(Prefs::SetFloat("f", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(Prefs::GetFloat("f"), 2.0f);
  EXPECT_TRUE(log.ContainsPart("refused to store NaN under \"f\""));
}

TEST_F(PrefsTest, StoredValuesNoTypeCanHoldReadAsAbsentWithAWarning) {
  Prefs::Close();
  // Written past the setters, which cannot produce such rows. 4294967296 is 2 to the power 32 and
  // too big for an int, 1e300 exceeds the largest float (about 3.4e38), and a blob is none of the
  // three types. The row ok shows that bad neighbours do not spoil a good one.
  Sql(File(), "INSERT INTO prefs VALUES('huge', 4294967296), ('blob', x'00'), ('wide', 1e300), ('ok', 4)");
  ASSERT_TRUE(Prefs::Open(dir.Path()));
  for (const char* key : {"huge", "blob", "wide"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_TRUE(log.ContainsPart(std::string("\"") + key + "\" is not an integer")) << key;
  }
  EXPECT_EQ(Prefs::GetInt("ok"), 4);
}

TEST(PrefsUnopened, KeepsValuesInMemoryAndWarnsOnce) {
  eng::LogCapture log;
  Prefs::Close();
  EXPECT_TRUE(Prefs::SetInt("k", 9));
  EXPECT_EQ(Prefs::GetInt("k"), 9);
  EXPECT_TRUE(Prefs::HasKey("k"));
  // One write and two reads reached the closed store, yet the warning is logged once.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("Preferences are not open; values are kept in memory for this run only"));
  Prefs::Close();
}

TEST(PrefsUnopened, DirectoryThatCannotBeMadeLeavesTheStoreInMemory) {
  storagetest::TempDir dir;
  eng::LogCapture log;
  std::ofstream(dir.Path() / "file") << "x";
  // The parent is a regular file, so no folder can be made below it, whatever rights the user has.
  EXPECT_FALSE(Prefs::Open(dir.Path() / "file" / "sub"));
  EXPECT_FALSE(Prefs::isOpen());
  EXPECT_TRUE(log.ContainsPart("could not be created"));
  EXPECT_TRUE(Prefs::SetInt("k", 1));
  EXPECT_TRUE(log.Contains("Preferences are not open; values are kept in memory for this run only"));
  Prefs::Close();
}

// Content that cannot be used as a database: the file is kept under a new name and the game starts
// with defaults.
TEST_F(PrefsTest, UnusableFileIsMovedAsideAndKept) {
  struct Case {
    const char* name;
    void (*damage)(const fs::path& file);
  };
  const Case cases[] = {
      {"not a database",
       [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << "not a database at all"; }},
      {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
      {"damaged page",
       [](const fs::path& file) {
         // Opening for both input and output keeps the existing content; output alone would empty
         // the file.
         std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
         // The first 4096 bytes, with SQLite's file header among them, stay intact, so the file
         // still begins like a database.
         f.seekp(4096);  // the header of the table's root page
         f << std::string(8, '\x7f');
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 300 values of 40 bytes are 12000 bytes before any overhead, so the file spans several pages
    // and cutting it in half loses real content.
    for (int i = 0; i < 300; ++i)
      ASSERT_TRUE(Prefs::SetString("key" + std::to_string(i), std::string(40, 'v')));
    Prefs::Close();
    c.damage(File());
    // Read after the damage, so that the comparison below shows the file was moved aside
    // unchanged.
    const std::string damaged = storagetest::ReadFile(File());
    log.Clear();
    ASSERT_TRUE(Prefs::Open(dir.Path()));
    EXPECT_FALSE(Prefs::HasKey("key1"));
    auto moved = FilesStartingWith(std::string(Prefs::FILE_NAME) + ".corrupt-");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(storagetest::ReadFile(moved[0]), damaged);
    EXPECT_TRUE(log.ContainsPart(File().string() + " could not be read"));
    EXPECT_TRUE(log.ContainsPart("moved it to " + moved[0].string() + " and started with defaults"));
    // The fresh file works.
    ASSERT_TRUE(Prefs::SetInt("after", 1));
    Reopen();
    EXPECT_EQ(Prefs::GetInt("after"), 1);
    // The next case expects exactly one moved file, so this one must go. The store stays open for
    // that case's writes.
    fs::remove(moved[0]);
  }
}

TEST_F(PrefsTest, FileHeldByAnotherConnectionIsLeftAlone) {
  ASSERT_TRUE(Prefs::SetInt("k", 7));
  Prefs::Close();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // In exclusive mode SQLite keeps its locks when a transaction ends, so this empty one leaves the
  // file locked until the connection closes.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN IMMEDIATE; COMMIT", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  EXPECT_FALSE(Prefs::Open(dir.Path()));
  EXPECT_TRUE(log.ContainsPart("could not be opened (database is locked)"));
  // A locked file is not a corrupt one: moving it would take it away from the connection that is
  // using it.
  EXPECT_TRUE(FilesStartingWith(std::string(Prefs::FILE_NAME) + ".corrupt-").empty());
  sqlite3_close(other);
  ASSERT_TRUE(Prefs::Open(dir.Path()));
  EXPECT_EQ(Prefs::GetInt("k"), 7);
}

// A write the file system refuses (here: past the process's file size limit, as a full disk would)
// fails, keeps the stored value in memory and on disk, and later writes work again.
TEST_F(PrefsTest, RefusedWriteLeavesTheStoredValue) {
  ASSERT_TRUE(Prefs::SetString("big", "old"));
  ASSERT_TRUE(Prefs::SetInt("n", 1));
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Once it is ignored,
  // the write fails with an error that the store can report.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  // Only the soft limit is lowered, so it can be raised again without privileges. 256 KiB leaves
  // room for the small write but not for the 1 MiB value.
  limited.rlim_cur = 256 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  bool stored = Prefs::SetString("big", std::string(1024 * 1024, 'x'));
  bool smallStored = Prefs::SetInt("n", 2);
  // Restored before the first expectation, because the limit holds for every file the process
  // writes, a redirected test log included.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(stored);
  EXPECT_EQ(Prefs::GetString("big"), "old");
  EXPECT_TRUE(log.ContainsPart("could not store \"big\" in " + File().string()));
  EXPECT_TRUE(smallStored);  // the game keeps running
  ASSERT_TRUE(Prefs::SetInt("n", 3));
  Reopen();
  EXPECT_EQ(Prefs::GetString("big"), "old");
  EXPECT_EQ(Prefs::GetInt("n"), 3);
}

}  // namespace

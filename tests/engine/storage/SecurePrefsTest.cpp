/*
 * Exercises the encrypted preference store, which keeps a database of sealed values and a 32-byte
 * key file in one folder. The first tests show that values and deletions survive a reopen; the
 * later ones close the store, alter the database or the key file directly, and open it again to
 * see what can still be read. Damage to one value costs that value only, while a missing or
 * wrongly sized key sets the whole database aside and starts a new one. Alterations are made while
 * the store is closed, so it is the next Open that meets them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/storage/StorageTestSupport.h"

namespace fs = std::filesystem;
using eng::SecurePrefs;
using storagetest::ReadFile;
using storagetest::Sql;

namespace {

class SecurePrefsTest : public storagetest::StoreTest<SecurePrefs> {
 protected:
  fs::path KeyPath() const { return dir.Path() / SecurePrefs::KEY_FILE_NAME; }
};

TEST_F(SecurePrefsTest, IntegersAndStringsRoundTripAndSurviveReopen) {
  // The length is given so that the NUL and the y after it belong to the value.
  const std::string withNul("x\0y", 3);
  ASSERT_TRUE(SecurePrefs::SetInt("co_coins", 1250));
  ASSERT_TRUE(SecurePrefs::SetInt("min", std::numeric_limits<int>::min()));
  ASSERT_TRUE(SecurePrefs::SetInt("max", std::numeric_limits<int>::max()));
  ASSERT_TRUE(SecurePrefs::SetString("s", "Grüße, 你好"));
  ASSERT_TRUE(SecurePrefs::SetString("empty", ""));
  ASSERT_TRUE(SecurePrefs::SetString("nul", withNul));
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "from memory" : "after reopening");
    EXPECT_EQ(SecurePrefs::GetInt("co_coins"), 1250);
    EXPECT_EQ(SecurePrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(SecurePrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(SecurePrefs::GetString("s"), "Grüße, 你好");
    EXPECT_EQ(SecurePrefs::GetString("empty", "d"), "");
    EXPECT_EQ(SecurePrefs::GetString("nul"), withNul);
    // Another type reads as the default.
    EXPECT_EQ(SecurePrefs::GetString("co_coins", "d"), "d");
    EXPECT_EQ(SecurePrefs::GetInt("s", -1), -1);
    Reopen();
  }
  // This covers the mismatched reads in the loop as well: asking for another type gives the
  // default without a warning, unlike a value that does not open.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0);
}

TEST_F(SecurePrefsTest, MissingKeyReadsDefaultAndDeletesAreDurable) {
  EXPECT_EQ(SecurePrefs::GetInt("co_none", 3), 3);
  EXPECT_FALSE(SecurePrefs::HasKey("co_none"));
  for (const char* key : {"a", "b", "c"}) ASSERT_TRUE(SecurePrefs::SetInt(key, 1));
  ASSERT_TRUE(SecurePrefs::DeleteKey("b"));
  Reopen();
  EXPECT_TRUE(SecurePrefs::HasKey("a"));
  EXPECT_FALSE(SecurePrefs::HasKey("b"));
  // The earlier read with a default of 3 did not store that default.
  EXPECT_FALSE(SecurePrefs::HasKey("co_none"));
  ASSERT_TRUE(SecurePrefs::DeleteAll());
  Reopen();
  EXPECT_FALSE(SecurePrefs::HasKey("a"));
  SecurePrefs::Close();
  // DeleteAll removes the rows but keeps the table, so the query still runs and gives 0.
  EXPECT_EQ(Sql(File(), "SELECT count(*) FROM prefs"), "0");
}

TEST_F(SecurePrefsTest, FileHoldsOnlySealedValuesUnderAnOwnerOnlyKey) {
  ASSERT_TRUE(SecurePrefs::SetString("note", "PLAINTEXT-MARKER"));
  ASSERT_TRUE(SecurePrefs::SetInt("co_coins", 7));
  SecurePrefs::Close();
  const std::string first = Sql(File(), "SELECT hex(value) FROM prefs WHERE key = 'co_coins'");
  // SQLite records a type for each value, so this finds any row stored as a plain integer or text.
  EXPECT_EQ(Sql(File(), "SELECT count(*) FROM prefs WHERE typeof(value) <> 'blob'"), "0");
  // The whole file is searched, not just the table, so leftovers in unused pages would be found
  // too.
  EXPECT_EQ(ReadFile(File()).find("PLAINTEXT-MARKER"), std::string::npos);
  struct stat info {};
  ASSERT_EQ(stat(KeyPath().c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 32);
  // The same value written again is sealed with a fresh nonce.
  ASSERT_TRUE(SecurePrefs::Open(dir.Path()));
  ASSERT_TRUE(SecurePrefs::SetInt("co_coins", 7));
  SecurePrefs::Close();
  // With a repeated nonce, equal values would give equal blobs and reveal that nothing had
  // changed.
  EXPECT_NE(Sql(File(), "SELECT hex(value) FROM prefs WHERE key = 'co_coins'"), first);
}

TEST_F(SecurePrefsTest, KeyFileOpenToOthersIsRestricted) {
  SecurePrefs::Close();
  // This call replaces the whole mode, giving 0604. Open must narrow it to 0600 and still succeed.
  fs::permissions(KeyPath(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  ASSERT_TRUE(SecurePrefs::Open(dir.Path()));
  EXPECT_EQ(fs::status(KeyPath()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(log.ContainsPart("was readable by other users"));
}

// A value that does not open reads as absent with a warning; its row is kept, and others still read.
TEST_F(SecurePrefsTest, ValueThatDoesNotOpenReadsAsAbsent) {
  struct Case {
    const char* name;
    const char* sql;  // applied to the closed store
    bool replaceKey;
  };
  // SQL substr counts from 1: the first case keeps bytes 1 to 30, replaces byte 31 and appends the
  // rest from byte 32, so the length stays the same. The moved value is itself intact and sealed
  // under the right key, so its refusal shows that a sealed value is tied to the name it was
  // stored under. The last case leaves the rows alone and changes only the key file.
  const Case cases[] = {
      {"a ciphertext byte flipped",
       "UPDATE prefs SET value = substr(value, 1, 30) || x'FF' || substr(value, 32) WHERE key = 'co_coins'",
       false},
      {"the nonce changed", "UPDATE prefs SET value = x'00' || substr(value, 2) WHERE key = 'co_coins'",
       false},
      {"moved from another key",
       "UPDATE prefs SET value = (SELECT value FROM prefs WHERE key = 'co_gems') WHERE key = 'co_coins'",
       false},
      {"shortened", "UPDATE prefs SET value = substr(value, 1, 20) WHERE key = 'co_coins'", false},
      {"stored as plain text", "UPDATE prefs SET value = '1000000' WHERE key = 'co_coins'", false},
      {"sealed under another key", "SELECT 1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Writing both values again replaces the row damaged in the round before.
    ASSERT_TRUE(SecurePrefs::SetInt("co_coins", 10));
    ASSERT_TRUE(SecurePrefs::SetInt("co_gems", 99));
    SecurePrefs::Close();
    Sql(File(), c.sql);
    // 32 bytes is the right size, so the file is accepted as a key and the failure shows only when
    // the values are opened. A file of the wrong size is handled differently, as the lost key test
    // shows.
    if (c.replaceKey) std::ofstream(KeyPath(), std::ios::trunc | std::ios::binary) << std::string(32, 'k');
    log.Clear();
    ASSERT_TRUE(SecurePrefs::Open(dir.Path()));
    EXPECT_FALSE(SecurePrefs::HasKey("co_coins"));
    EXPECT_EQ(SecurePrefs::GetInt("co_coins", -1), -1);
    EXPECT_TRUE(log.ContainsPart("the value of \"co_coins\" does not open"));
    // The neighbour still reads after damage to one row, but not after a change of key, which
    // affects every value.
    EXPECT_EQ(SecurePrefs::HasKey("co_gems"), !c.replaceKey);
    SecurePrefs::Close();
    EXPECT_EQ(Sql(File(), "SELECT count(*) FROM prefs WHERE key = 'co_coins'"), "1");
    ASSERT_TRUE(SecurePrefs::Open(dir.Path()));
  }
}

// Without its key a store cannot be read, but the key may be restored by hand: nothing is overwritten.
TEST_F(SecurePrefsTest, LostKeyKeepsTheOldStoreAside) {
  struct Case {
    const char* name;
    // Unreadable here means the wrong size, 5 bytes instead of 32, not a lack of permission.
    bool keyUnreadable;  // otherwise missing
  };
  for (const Case c : {Case{"missing key", false}, Case{"key of the wrong size", true}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SecurePrefs::SetInt("co_coins", 10));
    SecurePrefs::Close();
    const std::string oldKey = ReadFile(KeyPath());
    if (c.keyUnreadable)
      std::ofstream(KeyPath(), std::ios::trunc | std::ios::binary) << "short";
    else
      fs::remove(KeyPath());
    log.Clear();
    ASSERT_TRUE(SecurePrefs::Open(dir.Path()));
    EXPECT_FALSE(SecurePrefs::HasKey("co_coins"));
    auto keptStores = FilesStartingWith(std::string(SecurePrefs::FILE_NAME) + ".nokey-");
    ASSERT_EQ(keptStores.size(), 1u);
    // The row is still in the database that was set aside, so putting the old key back could make
    // it readable again.
    EXPECT_EQ(Sql(keptStores[0], "SELECT count(*) FROM prefs WHERE key = 'co_coins'"), "1");
    // The lost key and the store set aside are reported in a single error, whose parts are checked
    // below.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsPart("key " + KeyPath().string() + " is " +
                                 (c.keyUnreadable ? "unreadable" : "missing")));
    EXPECT_TRUE(log.ContainsPart("kept the store it sealed as " + keptStores[0].string()));
    auto keptKeys = FilesStartingWith(std::string(SecurePrefs::KEY_FILE_NAME) + ".unreadable-");
    // Only a key file that exists can be set aside; when it is missing there is nothing to keep.
    ASSERT_EQ(keptKeys.size(), c.keyUnreadable ? 1u : 0u);
    if (c.keyUnreadable) {
      EXPECT_EQ(ReadFile(keptKeys[0]), "short");
    }
    // A new key is made for the new store; the old one is not brought back.
    EXPECT_NE(ReadFile(KeyPath()), oldKey);
    // The new store works across a reopen.
    ASSERT_TRUE(SecurePrefs::SetInt("co_coins", 3));
    Reopen();
    EXPECT_EQ(SecurePrefs::GetInt("co_coins"), 3);
    // Each round expects exactly one kept store, so the files set aside are removed before the
    // next.
    for (const auto& f : keptStores) fs::remove(f);
    for (const auto& f : keptKeys) fs::remove(f);
  }
}

TEST(SecurePrefsUnopened, KeepsValuesInMemoryAndWarnsOnce) {
  eng::LogCapture log;
  SecurePrefs::Close();
  EXPECT_TRUE(SecurePrefs::SetInt("co_coins", 4));
  EXPECT_EQ(SecurePrefs::GetInt("co_coins"), 4);
  // The write and the read both reached a closed store, but the warning is given once.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
  EXPECT_TRUE(
      log.Contains("Encrypted preferences are not open; values are kept in memory for this run only"));
  SecurePrefs::Close();
}

}  // namespace

/*
 * Checks how the data directory is chosen from an override and three environment variables, and
 * how it is created on disk. Both the override and the environment are shared by the whole
 * process, so the fixture saves the variables before each test and puts everything back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/StorageTestSupport.h"

namespace fs = std::filesystem;
using eng::DataDir;

namespace {

// Sets the variables that decide the directory for one test and restores them afterwards.
class DataDirTest : public ::testing::Test {
 protected:
  static constexpr const char* VARIABLES[] = {"BRUMLO_DATA_DIR", "XDG_DATA_HOME", "HOME"};
  void SetUp() override {
    for (const char* name : VARIABLES) {
      const char* value = std::getenv(name);
      // Copied into a string, since later setenv calls may invalidate the pointer. An unset
      // variable is kept apart from an empty one.
      _saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    DataDir::SetOverride({});
    // Entries of _saved match VARIABLES by index, in the order SetUp pushed them.
    for (size_t i = 0; i < _saved.size(); ++i) {
      if (_saved[i])
        setenv(VARIABLES[i], _saved[i]->c_str(), 1);
      else
        unsetenv(VARIABLES[i]);
    }
  }
  static void Set(const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  std::vector<std::optional<std::string>> _saved;
};

TEST_F(DataDirTest, FirstSourceThatAppliesWins) {
  struct Case {
    const char* override;
    const char* brumlo;
    const char* xdg;
    const char* want;
  };
  // The override and BRUMLO_DATA_DIR are used as they stand, while the other sources get a brumlo
  // folder appended. An empty variable counts as unset, and a relative XDG_DATA_HOME is passed
  // over in favour of HOME.
  const Case cases[] = {
      {"/opt/o", "/b", "/x", "/opt/o"},
      {nullptr, "/b", "/x", "/b"},
      {nullptr, "", "/x", "/x/brumlo"},
      {nullptr, nullptr, "/x", "/x/brumlo"},
      {nullptr, nullptr, "relative", "/home/p/.local/share/brumlo"},
      {nullptr, nullptr, "", "/home/p/.local/share/brumlo"},
      {nullptr, nullptr, nullptr, "/home/p/.local/share/brumlo"},
  };
  Set("HOME", "/home/p");
  for (const Case& c : cases) {
    DataDir::SetOverride(c.override ? fs::path(c.override) : fs::path());
    Set("BRUMLO_DATA_DIR", c.brumlo);
    Set("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(DataDir::path(), fs::path(c.want)) << c.want;
  }
}

TEST_F(DataDirTest, EnsureCreatesAnOwnerOnlyDirectoryAndRefusesAFile) {
  storagetest::TempDir dir;
  eng::LogCapture log;
  const fs::path made = dir.Path() / "a" / "brumlo";
  ASSERT_TRUE(DataDir::Ensure(made));
  // The mask leaves out special bits such as set-group-ID, which a new directory can inherit from
  // its parent.
  EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(DataDir::Ensure(made));  // an existing directory is fine
  std::ofstream(dir.Path() / "file") << "x";
  EXPECT_FALSE(DataDir::Ensure(dir.Path() / "file"));
  EXPECT_TRUE(log.ContainsPart((dir.Path() / "file").string() + " is not a directory"));
  EXPECT_FALSE(DataDir::Ensure({}));
}

}  // namespace

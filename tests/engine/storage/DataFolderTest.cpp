// One copy of the program per data folder, owner-only files, and stores that are refused rather
// than moved aside when this user may not read them.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataDirLock.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/storage/StorageTestSupport.h"

namespace fs = std::filesystem;
using eng::DataDirLock;
using eng::Prefs;
using eng::SecurePrefs;

namespace {

// Runs body in a child process; its return value is the child's exit status (0: as expected).
template <class Body>
int InChild(Body body) {
  pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    eng::Debug::SetConsoleEnabled(false);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

std::vector<std::string> NamesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataFolder, AnotherProcessIsRefusedTheFolderAndEveryStoreInIt) {
  storagetest::TempDir dir;
  std::string problem;
  auto lock = DataDirLock::Acquire(dir.Path(), problem);
  ASSERT_TRUE(lock) << problem;
  EXPECT_EQ(DataDirLock::Acquire(dir.Path(), problem), lock);  // shared within the process
  ASSERT_TRUE(Prefs::Open(dir.Path()));                        // under the same lock
  ASSERT_TRUE(Prefs::SetInt("progress", 41));

  const int second = InChild([&] {
    eng::LogCapture log;
    std::string why;
    if (DataDirLock::Acquire(dir.Path(), why)) return 1;
    if (why != "another copy of the program is using the data folder " + dir.Path().string()) return 2;
    Prefs::Close();  // the copy of the parent's store this child inherited
    SecurePrefs::Close();
    if (Prefs::Open(dir.Path()) || SecurePrefs::Open(dir.Path())) return 3;
    if (!log.ContainsPart("Preferences in " + dir.Path().string() + " could not be opened: another copy"))
      return 4;
    return 0;
  });
  EXPECT_EQ(second, 0);
  EXPECT_EQ(Prefs::GetInt("progress"), 41);

  Prefs::Close();
  lock.reset();
  EXPECT_EQ(InChild([&] {
              std::string why;
              return DataDirLock::Acquire(dir.Path(), why) && Prefs::Open(dir.Path()) &&
                             Prefs::GetInt("progress") == 41
                         ? 0
                         : 1;
            }),
            0)
      << "the folder is free once its holder let go";
}

TEST(DataFolder, AKilledHolderLeavesTheFolderFree) {
  storagetest::TempDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t holder = fork();
  if (holder == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    eng::Debug::SetConsoleEnabled(false);
    std::string why;
    auto lock = DataDirLock::Acquire(dir.Path(), why);
    char c = lock && Prefs::Open(dir.Path()) ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  close(ready[1]);
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(ready[0]);
  ASSERT_EQ(c, 'y');
  std::string problem;
  EXPECT_FALSE(DataDirLock::Acquire(dir.Path(), problem));
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_TRUE(DataDirLock::Acquire(dir.Path(), problem)) << problem;
}

// Copies started at the same moment on a fresh folder: whichever get the folder use one key, and
// every value a copy stored opens afterwards under it.
TEST(DataFolder, CopiesStartingAtOnceOnAFreshFolderEndWithOneKeyThatOpensTheStore) {
  constexpr int COPIES = 8;
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    storagetest::TempDir dir;
    int go[2], acks[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(acks), 0);
    std::vector<pid_t> copies;
    for (int i = 0; i < COPIES; ++i) {
      pid_t child = fork();
      if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        eng::Debug::SetConsoleEnabled(false);
        close(go[1]);
        char c;
        if (read(go[0], &c, 1) != 0) _exit(1);         // released together when the pipe closes
        if (!SecurePrefs::Open(dir.Path())) _exit(0);  // refused: another copy has the folder
        const std::string key = "copy" + std::to_string(i);
        if (!SecurePrefs::SetString(key, "stored by " + key)) _exit(2);
        if (write(acks[1], &i, sizeof i) != sizeof i) _exit(3);
        _exit(0);
      }
      copies.push_back(child);
    }
    close(go[0]);
    close(acks[1]);
    close(go[1]);  // start them all
    std::set<int> stored;
    int i = 0;
    while (read(acks[0], &i, sizeof i) == sizeof i) stored.insert(i);
    close(acks[0]);
    for (pid_t child : copies) {
      int status = 0;
      waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ASSERT_FALSE(stored.empty());
    eng::LogCapture log;
    ASSERT_TRUE(SecurePrefs::Open(dir.Path()));
    for (int copy : stored)
      EXPECT_EQ(SecurePrefs::GetString("copy" + std::to_string(copy)),
                "stored by copy" + std::to_string(copy));
    SecurePrefs::Close();
    EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0);
    EXPECT_EQ(NamesIn(dir.Path()),
              (std::vector<std::string>{"brumlo.lock", "secureprefs.db", "secureprefs.key"}));
  }
}

// In a folder others may read (as a shared one is), every file a store makes is the owner's alone.
TEST(DataFolder, StoresCreateOwnerOnlyFilesInASharedFolder) {
  storagetest::TempDir dir;
  const mode_t saved = umask(022);
  fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  ASSERT_TRUE(Prefs::Open(dir.Path()));
  ASSERT_TRUE(SecurePrefs::Open(dir.Path()));
  ASSERT_TRUE(Prefs::SetInt("a", 1));
  ASSERT_TRUE(SecurePrefs::SetInt("b", 2));
  umask(saved);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    files.push_back(entry.path().filename().string());
    struct stat info {};
    ASSERT_EQ(stat(entry.path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << entry.path();
  }
  Prefs::Close();
  SecurePrefs::Close();
  EXPECT_GE(files.size(), 5u);  // the lock, both stores with their logs, the key
}

// A store this user may not open is intact as far as anyone knows: it is refused, left where it
// is, and nothing is moved aside as corrupt.
TEST(DataFolder, AStoreThisUserMayNotReadIsRefusedAndLeftAsItIs) {
  struct Case {
    const char* file;
    bool (*open)(const fs::path&);
    const char* logged;
  };
  const Case cases[] = {
      {Prefs::FILE_NAME, Prefs::Open, "cannot be opened (Permission denied); it was left as it is"},
      {SecurePrefs::FILE_NAME, SecurePrefs::Open,
       "cannot be opened (Permission denied); it was left as it is"},
      {SecurePrefs::KEY_FILE_NAME, SecurePrefs::Open,
       "is not readable (Permission denied); it was left as it is and the store is not opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    storagetest::TempDir dir;
    ASSERT_TRUE(Prefs::Open(dir.Path()) && SecurePrefs::Open(dir.Path()));
    ASSERT_TRUE(Prefs::SetInt("level", 12) && SecurePrefs::SetInt("coins", 300));
    Prefs::Close();
    SecurePrefs::Close();
    fs::remove(dir.Path() / DataDirLock::LOCK_FILE_NAME);  // made again by the user trying
    const fs::path file = dir.Path() / c.file;
    const std::vector<std::string> before = NamesIn(dir.Path());
    const std::string content = storagetest::ReadFile(file);
    // Root reads every file: the attempt then runs as an ordinary user in a folder it may write.
    const bool root = geteuid() == 0;
    if (root) {
      // Everything but the file under test becomes that user's own.
      ASSERT_EQ(chown(dir.Path().c_str(), 65534, 65534), 0);
      for (const auto& entry : fs::directory_iterator(dir.Path())) {
        if (entry.path() != file) {
          ASSERT_EQ(chown(entry.path().c_str(), 65534, 65534), 0);
        }
      }
    }
    fs::permissions(file, root ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
    const int result = InChild([&] {
      if (root && setuid(65534) != 0) return 10;
      eng::LogCapture log;
      if (c.open(dir.Path())) return 1;
      if (!log.ContainsPart(c.logged)) return 2;
      return 0;
    });
    EXPECT_EQ(result, 0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    if (root) {
      ASSERT_EQ(chown(dir.Path().c_str(), 0, 0), 0);
      for (const auto& entry : fs::directory_iterator(dir.Path()))
        ASSERT_EQ(chown(entry.path().c_str(), 0, 0), 0);
    }
    fs::remove(dir.Path() / DataDirLock::LOCK_FILE_NAME);
    EXPECT_EQ(NamesIn(dir.Path()), before) << "nothing was moved aside";
    EXPECT_EQ(storagetest::ReadFile(file), content);
    // Readable again, the progress is all there.
    ASSERT_TRUE(Prefs::Open(dir.Path()) && SecurePrefs::Open(dir.Path()));
    EXPECT_EQ(Prefs::GetInt("level"), 12);
    EXPECT_EQ(SecurePrefs::GetInt("coins"), 300);
    Prefs::Close();
    SecurePrefs::Close();
  }
}

}  // namespace

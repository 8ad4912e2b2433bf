// Every write that returned survives the process being killed at any moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/storage/StorageTestSupport.h"

namespace {

constexpr int KILLS = 40;

std::string KeyOf(std::int32_t i) {
  return "k" + std::to_string(i % 500);
}

// Runs in the child: writes i to both stores, then acknowledges i through the pipe, until killed.
[[noreturn]] void WriteLoop(const std::filesystem::path& dir, int ackFd, std::int32_t first) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  eng::Debug::SetConsoleEnabled(false);
  if (!eng::Prefs::Open(dir) || !eng::SecurePrefs::Open(dir)) _exit(2);
  for (std::int32_t i = first; i < first + 1000000; ++i) {
    // Overwrites as well as inserts: keys repeat every 500 writes.
    if (!eng::Prefs::SetInt(KeyOf(i), i) || !eng::SecurePrefs::SetInt(KeyOf(i), i) ||
        !eng::Prefs::SetString("last", std::to_string(i)))
      _exit(3);
    if (write(ackFd, &i, sizeof i) != sizeof i) _exit(4);
  }
  _exit(0);
}

// Checks the value read under every key slot against the last acknowledged one. The one write
// after the last acknowledgement (candidate) may have committed too; once seen, it becomes what the
// slot must hold from then on.
void CheckSlots(std::vector<std::int32_t>& expected, std::int32_t candidate,
                int (*get)(const std::string&, int), const char* store) {
  for (std::int32_t slot = 0; slot < 500; ++slot) {
    int stored = get(KeyOf(slot), -1);
    auto& want = expected[static_cast<size_t>(slot)];
    if (slot == candidate % 500 && stored == candidate) {
      want = candidate;
      continue;
    }
    EXPECT_EQ(stored, want) << store << " " << KeyOf(slot);
  }
}

TEST(StorageKill, AcknowledgedWritesSurviveKillAtRandomMoments) {
  storagetest::TempDir dir;
  eng::LogCapture log;
  std::mt19937 random(20261227);
  std::uniform_int_distribution<int> delayMicros(0, 30000);
  // Per key slot and store: the value it must hold (-1: never written).
  std::vector<std::int32_t> plainExpected(500, -1);
  std::vector<std::int32_t> sealedExpected(500, -1);
  std::string lastExpected;
  std::int32_t next = 0;
  int acknowledged = 0;
  for (int round = 0; round < KILLS; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteLoop(dir.Path(), fds[1], next);
    }
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited on its own with " << WEXITSTATUS(status);
    std::int32_t ack = 0;
    std::int32_t candidate = next;
    while (read(fds[0], &ack, sizeof ack) == sizeof ack) {
      ASSERT_EQ(ack, candidate) << "acknowledgements out of order";
      plainExpected[static_cast<size_t>(ack % 500)] = ack;
      sealedExpected[static_cast<size_t>(ack % 500)] = ack;
      lastExpected = std::to_string(ack);
      ++candidate;
      ++acknowledged;
    }
    close(fds[0]);

    // A child killed before it opened a store leaves no file to check.
    for (const char* file : {eng::Prefs::FILE_NAME, eng::SecurePrefs::FILE_NAME}) {
      if (std::filesystem::exists(dir.Path() / file)) {
        EXPECT_EQ(storagetest::Sql(dir.Path() / file, "PRAGMA integrity_check"), "ok") << file;
      }
    }
    ASSERT_TRUE(eng::Prefs::Open(dir.Path()));
    ASSERT_TRUE(eng::SecurePrefs::Open(dir.Path()));
    CheckSlots(plainExpected, candidate, eng::Prefs::GetInt, "plain");
    CheckSlots(sealedExpected, candidate, eng::SecurePrefs::GetInt, "encrypted");
    std::string last = eng::Prefs::GetString("last");
    if (last == std::to_string(candidate)) lastExpected = last;
    EXPECT_EQ(last, lastExpected);
    next = candidate + 1;
    eng::Prefs::Close();
    eng::SecurePrefs::Close();
  }
  std::string logged;
  for (auto& line : log.lines()) logged += line.text + "\n";
  EXPECT_EQ(log.Count(eng::LogLevel::Error) + log.Count(eng::LogLevel::Warning), 0) << logged;
  EXPECT_GT(acknowledged, KILLS);  // the loop really wrote between the kills
  RecordProperty("acknowledged", acknowledged);
}

}  // namespace

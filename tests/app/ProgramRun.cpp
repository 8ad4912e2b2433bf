/*
 * Runs the program under test as a child process and collects its exit code and output.
 * StartProgram spawns it with output going to temporary files, and Finish waits for it, reads the
 * files and removes them. RunProgram joins both under a time limit. Background carries the pid and
 * file names between them; a pid of 0 or less means there is nothing to wait for.
 */
#include "app/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace apptest {
namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Environment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    // No display, no sound card, and no records of the person running the tests.
    for (const char* drop : {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=",
                             "BRUMLO_DATA_DIR=", "XDG_DATA_HOME="})
      if (entry.rfind(drop, 0) == 0) entry.clear();
    if (!entry.empty()) env.push_back(entry);
  }
  // Added after the loop has dropped any inherited values, so the child sees each of these names
  // once.
  env.push_back("SDL_VIDEODRIVER=dummy");
  env.push_back("SDL_AUDIODRIVER=dummy");
  env.push_back("XDG_DATA_HOME=" +
                (std::filesystem::temp_directory_path() / "brumlo-app-tests-home").string());
  return env;
}

}  // namespace

Background StartProgram(const std::vector<std::string>& args) {
  Background run;
  static int serial = 0;
  // The pid separates test processes running at the same time, and the serial separates runs
  // within one: the second run of process 4321 uses "brumlo-app-run-4321-1".
  const std::string base = (std::filesystem::temp_directory_path() /
                            ("brumlo-app-run-" + std::to_string(getpid()) + "-" + std::to_string(serial++)))
                               .string();
  run.outFile = base + ".out";
  run.errFile = base + ".err";
  std::vector<std::string> argStrings = {BRUMLO_PROGRAM};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers refer into argStrings, which must stay unchanged until the spawn; envp depends
  // on envStrings in the same way.
  for (auto& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStrings = Environment();
  std::vector<char*> envp;
  for (auto& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A program that reads its input gets end of file instead of waiting on the terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, run.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, run.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  // posix_spawn reports failure by its return value, so pid is set back to -1 for the callers to
  // test.
  if (posix_spawn(&pid, BRUMLO_PROGRAM, &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  run.pid = pid;
  return run;
}

ProgramRun Finish(Background& run, bool killIt) {
  ProgramRun result;
  if (run.pid <= 0) {
    result.err = "the program could not be started";
    return result;
  }
  // Without killIt the wait below has no time limit and lasts until the program exits by itself.
  if (killIt) ::kill(run.pid, SIGKILL);
  int status = 0;
  waitpid(run.pid, &status, 0);
  // A program ended by a signal, including the kill above, gives -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadAll(run.outFile);
  result.err = ReadAll(run.errFile);
  std::filesystem::remove(run.outFile);
  std::filesystem::remove(run.errFile);
  // The child has been reaped and its pid may be reused, so a second Finish must not signal or
  // wait on it.
  run.pid = -1;
  return result;
}

ProgramRun RunProgram(const std::vector<std::string>& args, int timeoutSeconds) {
  Background run = StartProgram(args);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  bool timedOut = false;
  while (run.pid > 0) {
    int status = 0;
    // WNOHANG returns 0 while the child still runs, which leads on to the deadline check and a
    // short sleep.
    pid_t done = waitpid(run.pid, &status, WNOHANG);
    if (done == run.pid) {
      ProgramRun result;
      result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      result.out = ReadAll(run.outFile);
      result.err = ReadAll(run.errFile);
      std::filesystem::remove(run.outFile);
      std::filesystem::remove(run.errFile);
      return result;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Reached at the deadline, or at once when the start failed; in that case timedOut stays false
  // and Finish supplies the error text.
  ProgramRun result = Finish(run, true);
  result.timedOut = timedOut;
  return result;
}

}  // namespace apptest

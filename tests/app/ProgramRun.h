#pragma once
// Runs the brumlo program as a player would start it, with its output captured and a time limit
// (a run that hangs is killed and reported as such).
#include <string>
#include <vector>

namespace apptest {

struct ProgramRun {
  int exitCode = -1;  // -1 when killed by a signal or the time limit
  bool timedOut = false;
  std::string out;
  std::string err;
};

// Runs the program with `args` under SDL's dummy drivers, without a display.
ProgramRun RunProgram(const std::vector<std::string>& args, int timeoutSeconds = 60);

// The same, started in the background; Wait collects it.
struct Background {
  int pid = -1;
  std::string outFile, errFile;
};
Background StartProgram(const std::vector<std::string>& args);
ProgramRun Finish(Background& run, bool kill);

}  // namespace apptest

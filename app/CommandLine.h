#pragma once
// The program's command line. Every option is declared once, in CommandLine.cpp, with its type, its
// range and whether it may be empty; the usage text (--help) is made from the same declarations,
// so what the help says is what the parser checks.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  long frames = -1;  // -1: until the window closes (or, headless, a few seconds)
  std::optional<std::uint32_t> seed;
  std::string dataDir;  // empty: DataDir's own choice
  std::string inputScript;
  bool checkContent = false;
  std::string contentRoot;  // the project's content/ unless given
  std::string screenshot;   // the last frame is saved here as PNG
  int fps = 60;             // target frame rate; 0: the platform default
  bool vsync = true;
  std::string scene;  // the start scene; empty: the default one (see StartScene.h)
};

struct ParseResult {
  Options options;
  // Set when the program should stop now: 0 after printing the help, 2 after printing what is
  // wrong with the command line (to stderr, naming the option).
  std::optional<int> exitCode;
};

ParseResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace app

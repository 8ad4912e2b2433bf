/*
 * Turns argv into an Options value and, when the run should end at once, an exit code. The
 * defaults go in first, then CLI11 writes parsed values straight into the bound fields. The seed
 * and the vsync switch go through locals and are copied over after a successful parse. Help and
 * parse errors return before that copying, so a caller has to look at exitCode before it uses the
 * options.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <climits>
#include <cstdio>

#include "engine/assets/ContentDatabase.h"

namespace app {
namespace {

// An option given with an empty value ("--data-dir ''") would silently mean "not given"; refuse it.
const CLI::Validator NON_EMPTY(
    [](std::string& value) { return value.empty() ? std::string("an empty value is not allowed") : ""; }, "",
    "NON_EMPTY");

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
  ParseResult result;
  Options& o = result.options;
  o.contentRoot = eng::ContentDatabase::DefaultRoot();
  // Wider than the stored seed, so that 4294967296, one past UINT32_MAX, is still read as a number
  // and refused by the range check.
  std::uint64_t seed = 0;
  bool noVsync = false;

  CLI::App cli("Brumlo: a 2D physics brawler.", "brumlo");
  cli.get_formatter()->column_width(26);
  cli.add_flag("--headless", o.headless, "run without a window on the virtual clock");
  // The range starts at 0, so the default of -1 cannot be asked for by hand; 0 itself is accepted.
  cli.add_option("--frames", o.frames, "stop after N frames")
      ->type_name("N")
      ->check(CLI::Range(0L, LONG_MAX));
  cli.add_option("--seed", seed, "seed the global random source, for a repeatable run")
      ->type_name("N")
      ->check(CLI::Range(std::uint64_t{0}, std::uint64_t{UINT32_MAX}));
  cli.add_option("--data-dir", o.dataDir,
                 "keep the player's records in DIR (else $BRUMLO_DATA_DIR, $XDG_DATA_HOME/brumlo or "
                 "~/.local/share/brumlo)")
      ->type_name("DIR")
      ->check(NON_EMPTY);
  cli.add_option("--content", o.contentRoot, "read the content from DIR instead of the project's content/")
      ->type_name("DIR")
      ->check(NON_EMPTY);
  cli.add_flag("--check-content", o.checkContent,
               "validate every content file, list every error, exit non-zero on any");
  cli.add_option("--screenshot", o.screenshot, "save the last frame drawn as PNG")
      ->type_name("FILE.png")
      ->check(NON_EMPTY);
  cli.add_option("--fps", o.fps, "target frame rate of a windowed run (0: the platform default)")
      ->type_name("N")
      ->check(CLI::Range(0, 1000))
      ->capture_default_str();
  cli.add_flag("--no-vsync", noVsync, "do not wait for the display between frames");
  cli.add_option("--input", o.inputScript,
                 "replay the scripted input stream in FILE (JSON) from the first frame")
      ->type_name("FILE")
      ->check(NON_EMPTY);
  cli.add_option("--scene", o.scene, "start in the content scene NAME (\"Run\": a run of streamed segments)")
      ->type_name("NAME")
      ->check(NON_EMPTY);

  // CallForHelp derives from ParseError, so its handler has to come first; otherwise --help would
  // be reported as a mistake with exit code 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(cli.help().c_str(), stdout);
    result.exitCode = 0;
    return result;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "brumlo: %s\nRun brumlo --help for the options.\n", e.what());
    result.exitCode = 2;
    return result;
  }
  // Counting the option tells "--seed 0" from no seed at all. The cast loses nothing, since the
  // range check has already capped the value.
  if (cli.count("--seed")) o.seed = static_cast<std::uint32_t>(seed);
  o.vsync = !noVsync;
  return result;
}

}  // namespace app

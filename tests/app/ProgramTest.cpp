// The brumlo program refuses, clearly and with a non-zero exit, what it cannot do: bad command
// lines, missing or damaged content, unusable input scripts and a data folder another copy uses.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

#include "BuildPaths.h"
#include "app/ProgramRun.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using apptest::ProgramRun;
using apptest::RunProgram;

namespace {

// Joined to the failing expectations below, so a failure shows how the program ended and what it
// wrote on both streams.
std::string Describe(const ProgramRun& run) {
  return "exit " + std::to_string(run.exitCode) + (run.timedOut ? " (timed out)" : "") + "\nstdout:\n" +
         run.out + "\nstderr:\n" + run.err;
}

// A copy of the project's content to damage.
struct ContentCopy {
  // Must stay above `root`: members are initialised in declaration order, and `root` is built from
  // the path of this folder.
  test::TempDir dir{"brumlo-app-content"};
  fs::path root = dir.Path() / "content";
  // Without the recursive option only the top-level files would be copied, leaving out the scenes,
  // templates and texts that the tests damage.
  ContentCopy() { fs::copy(BRUMLO_SOURCE_DIR "/content", root, fs::copy_options::recursive); }
  void Write(const std::string& path, const std::string& text) const {
    // Removing a file that is not there is no error, so this also adds new files. The parent
    // folder must already exist, because the stream does not create it and would fail silently.
    fs::remove(root / path);
    std::ofstream(root / path, std::ios::binary) << text;
  }
  std::string Read(const std::string& path) const {
    std::ifstream in(root / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// Each case is added to a command line that is valid without it, so the refusal can only come from
// the case's own arguments.
TEST(Program, EveryBadCommandLineIsRefusedNamingTheOption) {
  test::TempDir data{"brumlo-app-data"};
  const std::string dataDir = data.Path().string();
  struct Case {
    std::vector<std::string> args;
    // A part of stderr that must appear. Some cases give only the option or the stray word, which
    // leaves the rest of the message free.
    const char* says;
  };
  const Case cases[] = {
      {{"--data-dir", ""}, "brumlo: --data-dir: an empty value is not allowed"},
      {{"--input", ""}, "brumlo: --input: an empty value is not allowed"},
      {{"--screenshot", ""}, "brumlo: --screenshot: an empty value is not allowed"},
      {{"--scene", ""}, "brumlo: --scene: an empty value is not allowed"},
      {{"--content", ""}, "brumlo: --content: an empty value is not allowed"},
      {{"--seed", "99999999999"}, "brumlo: --seed: Value 99999999999 not in range 0 to 4294967295"},
      {{"--seed", "4294967296"}, "brumlo: --seed: Value 4294967296 not in range 0 to 4294967295"},
      {{"--seed", "-1"}, "brumlo: --seed: Value -1 not in range 0 to 4294967295"},
      {{"--seed", "12abc"}, "--seed"},
      {{"--frames", "-5"}, "brumlo: --frames: Value -5 not in range"},
      {{"--frames", "ten"}, "--frames"},
      {{"--frames"}, "--frames"},
      {{"--fps", "5000"}, "brumlo: --fps: Value 5000 not in range 0 to 1000"},
      {{"--bogus"}, "--bogus"},
      {{"stray"}, "stray"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir", dataDir};
    // Keeps just "--headless --frames 1", so that the empty --data-dir of the case is the only one
    // on the line and not a repeat of a good one.
    if (c.args.front() == "--data-dir") args.resize(3);
    args.insert(args.end(), c.args.begin(), c.args.end());
    ProgramRun run = RunProgram(args);
    // The size check is for cases such as a bare --frames, which have no second argument to print.
    SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args[1] : ""));
    // Code 2 stands for a refused command line or input script; the tests further down expect 1
    // when the content or the data folder stops the start.
    EXPECT_EQ(run.exitCode, 2) << Describe(run);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << Describe(run);
  }
  // All the cases share this folder, so one look after the loop covers them. It has to come before
  // the accepted run below, which may write here.
  EXPECT_TRUE(fs::is_empty(data.Path())) << "a refused start saves nothing";
  // The largest seed that fits is taken.
  ProgramRun fits =
      RunProgram({"--headless", "--frames", "2", "--seed", "4294967295", "--data-dir", dataDir});
  // With the refused 4294967296 above, this pins both sides of the limit: 2^32 - 1 is in, 2^32 is
  // out.
  EXPECT_EQ(fits.exitCode, 0) << Describe(fits);
}

// The help is made from the option declarations; the README lists the same options.
TEST(Program, HelpAndReadmeNameTheSameOptions) {
  ProgramRun help = RunProgram({"--help"});
  ASSERT_EQ(help.exitCode, 0) << Describe(help);
  std::set<std::string> helpOptions, readmeOptions;
  // Two dashes, a letter, then at least one more letter or dash: "--seed" matches, while "-h" and
  // a rule made of dashes do not.
  std::regex option("--[a-z][a-z-]+");
  // A default-constructed iterator marks the end of the matches. The set folds options that the
  // help mentions more than once.
  for (std::sregex_iterator it(help.out.begin(), help.out.end(), option), end; it != end; ++it)
    helpOptions.insert(it->str());
  // The comparison below is exact, and the README list is expected to leave --help out.
  helpOptions.erase("--help");
  std::ifstream readme(std::string(BRUMLO_SOURCE_DIR) + "/README.md");
  std::string line;
  bool inSection = false;
  while (std::getline(readme, line)) {
    // Each second-level heading sets the flag anew, so the section ends at the next one. A "### "
    // heading does not match and leaves the flag as it is.
    if (line.rfind("## ", 0) == 0) inSection = line == "## Program options";
    // Offset 3 skips the dash, the space and the backtick. For "- `--seed N`" the next space is at
    // 9, so 9 - 3 = 6 characters are taken: "--seed".
    if (inSection && line.rfind("- `--", 0) == 0)
      readmeOptions.insert(line.substr(3, line.find_first_of(" `", 3) - 3));
  }
  // Fails in both directions: an option missing from the README and a README entry the program
  // does not have. An unreadable README gives an empty set, which fails too.
  EXPECT_EQ(readmeOptions, helpOptions);
}

TEST(Program, ContentThatCannotBePlayedStopsTheStart) {
  test::TempDir data{"brumlo-app-data"};
  test::TempDir empty{"brumlo-app-empty"};
  // The folder holds a file, but no .json, which shows that having files is not enough to count as
  // content.
  fs::create_directories(empty.Path() / "sprites");
  std::ofstream(empty.Path() / "sprites" / "coin.png") << "png";
  ContentCopy broken;
  // The JSON breaks off in the middle of a value, so the start scene exists but cannot be parsed.
  broken.Write("scenes/Start.json", "[{\"name\": ");
  ContentCopy badSprites;
  // Both templates are well-formed JSON, so the sprite name is the only thing to complain about.
  // Image is the second component, which is why the expected messages point at /components/1.
  badSprites.Write("templates/ui/Passwd.json",
                   R"({"name": "Passwd", "components": [{"type": "RectTransform"},
                       {"type": "Image", "fields": {"sprite": "/etc/passwd"}}]})");
  badSprites.Write("templates/ui/Escape.json",
                   R"({"name": "Escape", "components": [{"type": "RectTransform"},
                       {"type": "Image", "fields": {"sprite": "../../../proc/self/environ"}}]})");

  struct Case {
    const char* name;
    std::vector<std::string> args;
    // Every part must be found, in any order.
    std::vector<std::string> says;
  };
  const std::string dataDir = data.Path().string();
  // Cases that pass no --content run on the program's default content, so the unknown scene is
  // refused for its name alone. The "2 errors" of the last case shows that the check goes on after
  // the first bad sprite.
  const Case cases[] = {
      {"no content folder",
       {"--content", (empty.Path() / "nowhere").string()},
       {"brumlo: cannot start: " + (empty.Path() / "nowhere").string() + ": no content folder here"}},
      {"a folder without content",
       {"--content", empty.Path().string()},
       {"brumlo: cannot start: " + empty.Path().string() + ": holds no content (no .json file under it)"}},
      {"checking a folder without content",
       {"--check-content", "--content", empty.Path().string()},
       {empty.Path().string() + ": holds no content (no .json file under it)"}},
      {"a start scene that cannot be built",
       {"--content", broken.root.string()},
       {"scenes/Start.json: bad JSON", "brumlo: cannot start: the scene \"Start\" could not be built"}},
      {"an unknown scene", {"--scene", "Nowhere"}, {"brumlo: cannot start: there is no scene \"Nowhere\""}},
      {"sprite names outside the content folder",
       {"--check-content", "--content", badSprites.root.string()},
       {"templates/ui/Escape.json: /components/1/fields/sprite: the sprite name "
        "\"../../../proc/self/environ\" "
        "leaves the content folder",
        "templates/ui/Passwd.json: /components/1/fields/sprite: the sprite name \"/etc/passwd\" is an "
        "absolute path",
        "2 errors"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"--headless", "--frames", "5", "--data-dir", dataDir};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ProgramRun run = RunProgram(args);
    EXPECT_EQ(run.exitCode, 1) << Describe(run);
    // The two streams are searched together, so a case does not fix which of them carries its
    // message.
    for (const std::string& part : c.says)
      EXPECT_NE((run.err + run.out).find(part), std::string::npos) << part << "\n" << Describe(run);
  }
}

// The text tables are content: the same guards as every other file, and a broken one stops the
// start instead of hanging it or reading a device.
TEST(Program, TextTablesThatAreNotPlainFilesOfContentStopTheStart) {
  test::TempDir data{"brumlo-app-data"};
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. They return void,
    // which ASSERT_EQ needs; a failed one leaves only the lambda.
    void (*damage)(const fs::path& table);
    const char* says;
  };
  const Case cases[] = {
      {"a link to a device", [](const fs::path& t) { fs::create_symlink("/dev/zero", t); },
       "cannot read the English texts (leads outside the content folder)"},
      {"a FIFO", [](const fs::path& t) { ASSERT_EQ(mkfifo(t.c_str(), 0600), 0); },
       "cannot read the English texts (is not a regular file)"},
      {"a huge table",
       [](const fs::path& t) {
         // The temporary stream closes at the end of this statement, so the file exists with its
         // two bytes before it is stretched. 40u << 20 is 40 MiB, well above the 16 MiB limit.
         std::ofstream(t) << "{}";
         fs::resize_file(t, 40u << 20);
       },
       "cannot read the English texts (is larger than 16 MiB)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case keeps the damage of one out of the next.
    ContentCopy content;
    // The table has to go first: creating a link or a FIFO fails when the name is already taken.
    fs::remove(content.root / "texts/en.json");
    c.damage(content.root / "texts/en.json");
    for (bool check : {false, true}) {
      std::vector<std::string> args = {"--headless",         "--frames",           "5",
                                       "--data-dir",         data.Path().string(), "--content",
                                       content.root.string()};
      if (check) args.push_back("--check-content");
      // Reading /dev/zero never ends, and opening a FIFO for reading waits for a writer. The time
      // limit turns such a hang into a failed expectation.
      ProgramRun run = RunProgram(args, 30);
      EXPECT_FALSE(run.timedOut) << Describe(run);
      EXPECT_EQ(run.exitCode, 1) << Describe(run);
      // The run names the problem; the check names the file.
      const std::string expected = check ? "texts/en.json: " : c.says;
      EXPECT_NE(run.err.find(expected), std::string::npos) << Describe(run);
    }
  }
}

TEST(Program, InputScriptsThatCannotBeUsedStopTheStart) {
  test::TempDir data{"brumlo-app-data"};
  test::TempDir scripts{"brumlo-app-scripts"};
  const fs::path far = scripts.Path() / "far.json";
  // 1e30 is a valid JSON number, so the script parses and only the range check on x can refuse it.
  std::ofstream(far)
      << R"({"frames": [{"frame": 0, "touches": [{"id": 1, "phase": "Began", "x": 1e30, "y": 5}]}]})";
  const fs::path huge = scripts.Path() / "huge.json";
  {
    // The inner scope closes the stream, so that the size read below includes everything written.
    std::ofstream out(huge);
    // Spaces between the brackets are legal JSON, which leaves the size as the only fault: 5 MiB
    // of them against a limit of 4 MiB.
    out << R"({"frames": [)" << std::string(5u << 20, ' ') << "]}";
  }
  ASSERT_GT(fs::file_size(huge), 4u << 20);
  struct Case {
    std::string script;
    std::string says;
  };
  const Case cases[] = {
      {"/dev/zero", "/dev/zero: the input script is not a regular file"},
      {far.string(), far.string() + ": $.frames[0].touches[0].x: expected a number from -1000000 to 1000000"},
      {huge.string(), huge.string() + ": the input script is larger than 4 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ProgramRun run = RunProgram(
        {"--headless", "--frames", "5", "--data-dir", data.Path().string(), "--input", c.script}, 30);
    EXPECT_EQ(run.exitCode, 2) << Describe(run);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << Describe(run);
  }
  EXPECT_TRUE(fs::is_empty(data.Path())) << "a refused start saves nothing";
}

// Locked when another process already holds the folder's lock file.
bool FolderIsLocked(const fs::path& dir) {
  // Opened without O_CREAT, so the probe never makes the lock file itself; a missing file counts
  // as not locked. O_CLOEXEC keeps the descriptor out of programs started meanwhile.
  int fd = open((dir / "brumlo.lock").c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  // LOCK_NB makes the call fail at once instead of waiting when another open of the file holds the
  // lock.
  bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0;
  // Also gives the lock back when the probe was the one that got it.
  close(fd);
  return locked;
}

TEST(Program, ASecondCopyOnTheSameDataFolderRefusesToStart) {
  test::TempDir data{"brumlo-app-data"};
  const std::string dataDir = data.Path().string();
  // So many frames that the first copy is still running when the second one starts; it ends when
  // Finish kills it.
  apptest::Background first =
      apptest::StartProgram({"--headless", "--frames", "100000000", "--data-dir", dataDir});
  const fs::path backend = data.Path() / "services" / "backend.db";
  // Waits at least 10 s (2000 steps of 5 ms) before giving up. The database is awaited along with
  // the lock, so the second copy meets one that is well past its own start.
  for (int i = 0; i < 2000 && !(FolderIsLocked(data.Path()) && fs::exists(backend)); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(FolderIsLocked(data.Path()) && fs::exists(backend));
  ProgramRun second = RunProgram({"--headless", "--frames", "5", "--data-dir", dataDir});
  EXPECT_EQ(second.exitCode, 1) << Describe(second);
  EXPECT_NE(second.err.find("brumlo: cannot start: another copy of the program is using the data folder " +
                            dataDir),
            std::string::npos)
      << Describe(second);
  // Refused before anything started: no store, service or game of its own ran.
  EXPECT_EQ(second.out, "");
  // A single newline means the refusal is the whole of stderr; a log line from a start that went
  // further would raise the count.
  EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << Describe(second);
  // Must come before the next run. The system drops a flock when the descriptors of its holder
  // close, which happens for a killed process as well.
  apptest::Finish(first, true);
  // Once the first copy is gone (even killed), the folder is free again.
  ProgramRun later = RunProgram({"--headless", "--frames", "5", "--data-dir", dataDir});
  EXPECT_EQ(later.exitCode, 0) << Describe(later);
}

// Inside a folder other users can read, every record the program makes is the player's alone.
TEST(Program, EveryDataFileIsCreatedOwnerOnly) {
  test::TempDir shared{"brumlo-app-shared"};
  // The folder becomes 0755, so only the modes of the entries inside keep other users from reading
  // them.
  fs::permissions(shared.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
  // A loose mask makes the test mean something: a file requested as 0666 would come out as 0644
  // and fail, whereas a mask of 077 would hide the mistake.
  const mode_t saved = umask(022);  // inherited by the program
  ProgramRun run = RunProgram({"--headless", "--frames", "30", "--data-dir", shared.Path().string()});
  // Put back before the ASSERT below, which may leave the test early with the mask still changed.
  umask(saved);
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
  int files = 0;
  // The iterator visits what is inside the folder but not the folder itself, whose 0755 would fail
  // the check.
  for (const auto& entry : fs::recursive_directory_iterator(shared.Path())) {
    struct stat info {};
    // lstat looks at a link itself instead of at its target.
    ASSERT_EQ(lstat(entry.path().c_str(), &info), 0);
    // Folders need the execute bit to be entered, hence 0700 for them and 0600 for the rest.
    EXPECT_EQ(info.st_mode & 0777, S_ISDIR(info.st_mode) ? 0700u : 0600u) << entry.path();
    // Adds one for a regular file and nothing for a folder. The count keeps a run that wrote
    // nothing from passing.
    files += S_ISREG(info.st_mode);
  }
  EXPECT_GE(files, 5);  // the lock, both stores, the key, the backend's database
}

}  // namespace

// Names written in content reach the file system only through the content root's guard.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentFixtures.h"
#include "engine/assets/ContentRoot.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ContentSprites.h"

namespace fs = std::filesystem;
using eng::ContentRoot;
using fixture::TempContent;

namespace {

// A content folder with a file, a link inside it, links and names that lead out of it, a FIFO, a
// folder and a file over the size limit.
struct GuardedContent : TempContent {
  // Lies next to the root and not in it, so TempContent does not remove it and this struct has to.
  fs::path outside;
  GuardedContent() {
    Write("sprites/coin.png", "png");
    fs::create_directories(fs::path(root) / "data");
    // Built from the root's unique folder name, so two fixtures alive at the same time do not
    // share the file: brumlo-content-Ab12Cd gives brumlo-content-Ab12Cd-outside.json.
    outside = fs::path(root).parent_path() / (fs::path(root).filename().string() + "-outside.json");
    std::ofstream(outside) << "{}";
    // A relative link target is resolved from the link's own folder, so this one points to
    // sprites/coin.png.
    fs::create_symlink("coin.png", fs::path(root) / "sprites/alias.png");
    fs::create_symlink(outside, fs::path(root) / "data/out.json");
    // This device never reports an end of file; a loader that followed the link and read to the
    // end would not return.
    fs::create_symlink("/dev/zero", fs::path(root) / "data/zero.json");
    // Opening a FIFO for reading blocks until a writer appears, and none ever does here, so its
    // type has to be checked before it is opened.
    EXPECT_EQ(mkfifo((fs::path(root) / "data/fifo.json").c_str(), 0600), 0);
    Write("data/big.json", "{}");
    // Extends the two-byte file to one byte over the limit, the smallest size that must be
    // refused, without writing the content out.
    fs::resize_file(fs::path(root) / "data/big.json", ContentRoot::MAX_FILE_BYTES + 1);
  }
  // Runs before the base destructor, which then removes the root with the links in it; removing a
  // link leaves its target alone.
  ~GuardedContent() { fs::remove(outside); }
};

// Runs each name through both Find and Read and expects the same verdict and the same words from
// the two. The table also fixes which problem wins when several apply: data/zero.json is a device
// and lies outside the root, and it is reported as leading outside.
TEST(ContentRoot, OnlyPlainNamesOfRegularFilesInsideTheRootAreFound) {
  GuardedContent content;
  const ContentRoot root(content.root);
  struct Case {
    const char* name;
    const char* problem;  // empty: found
  };
  const Case cases[] = {
      {"sprites/coin.png", ""},
      {"sprites/alias.png", ""},  // a link that stays inside
      {"/etc/passwd", "is an absolute path; content names files under its own folder"},
      {"../../../proc/self/environ", "leaves the content folder (\"..\")"},
      {"sprites/../../x", "leaves the content folder (\"..\")"},
      {"", "is empty"},
      {"sprites//coin.png", "has an empty or \".\" segment"},
      {"./sprites/coin.png", "has an empty or \".\" segment"},
      {"sprites\\coin.png", "holds a backslash or a NUL character"},
      {"data/out.json", "leads outside the content folder"},
      {"data/zero.json", "leads outside the content folder"},
      {"data/fifo.json", "is not a regular file"},
      {"data", "is a folder, not a file"},
      {"data/big.json", "is larger than 16 MiB"},
      {"data/none.json", "does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContentRoot::Found found = root.Find(c.name);
    EXPECT_EQ(found.problem, c.problem);
    EXPECT_EQ(static_cast<bool>(found), c.problem[0] == 0);
    // The missing flag is set for a plain name with no file behind it and for no other refusal, so
    // a caller can tell an absent file from a forbidden name.
    EXPECT_EQ(found.missing, std::string(c.name) == "data/none.json");
    std::string problem;
    EXPECT_EQ(root.Read(c.name, problem).has_value(), c.problem[0] == 0);  // never hangs on the FIFO
    // Read hands the reason back through its second argument, which stays empty when the file is
    // read.
    EXPECT_EQ(problem, c.problem);
  }
}

// Goes through LoadAsset instead of the guard itself: each refusal must give a null asset and a
// log line that joins the path and the guard's own words.
TEST(ContentRoot, TheDatabaseLoadsNothingTheGuardRefuses) {
  GuardedContent content;
  eng::LogCapture log;
  eng::ContentDatabase db(content.root);
  for (const char* path : {"data/out.json", "data/zero.json", "data/fifo.json", "data/big.json"})
    EXPECT_EQ(db.LoadAsset(path), nullptr) << path;
  EXPECT_TRUE(log.Contains("data/out.json: leads outside the content folder"));
  EXPECT_TRUE(log.Contains("data/zero.json: leads outside the content folder"));
  EXPECT_TRUE(log.Contains("data/fifo.json: is not a regular file"));
  EXPECT_TRUE(log.Contains("data/big.json: is larger than 16 MiB"));
}

// Walks one folder from empty to acceptable. A picture alone does not make it content; a single
// .json file does, even one that holds just an empty array.
TEST(ContentRoot, AFolderWithoutContentIsNamedAsSuch) {
  TempContent empty;
  EXPECT_EQ(ContentRoot::FolderProblem(empty.root), "holds no content (no .json file under it)");
  empty.Write("sprites/coin.png", "png");
  EXPECT_EQ(ContentRoot::FolderProblem(empty.root), "holds no content (no .json file under it)");
  EXPECT_EQ(ContentRoot::FolderProblem(empty.root + "/nowhere"), "no content folder here");
  EXPECT_EQ(ContentRoot::FolderProblem(empty.root + "/sprites/coin.png"), "is not a folder");
  empty.Write("scenes/Empty.json", "[]");
  EXPECT_EQ(ContentRoot::FolderProblem(empty.root), "");
  // The temporary folder lives until the end of this statement, long enough for the check to run;
  // the result is read after the folder is gone.
  auto check = eng::ContentCheck::Run(TempContent().root);
  ASSERT_EQ(check.errors.size(), 1u);
  EXPECT_EQ(check.errors[0].message, "holds no content (no .json file under it)");
}

// The text tables are content like any other: no link out, no device, no FIFO, nothing huge.
TEST(ContentRoot, TextTablesGoThroughTheSameGuards) {
  TempContent texts;
  fs::create_symlink("/dev/zero", fs::path(texts.root) / "en.json");
  ASSERT_EQ(mkfifo((fs::path(texts.root) / "zh.json").c_str(), 0600), 0);
  eng::LogCapture log;
  eng::Localization localization;
  EXPECT_FALSE(localization.LoadTables(texts.root));
  EXPECT_TRUE(log.Contains(texts.root +
                           "/en.json: cannot read the English texts (leads outside the content folder)"));
  EXPECT_TRUE(log.Contains(texts.root +
                           "/zh.json: cannot read the Simplified Chinese texts (is not a regular file)"));
  // The link has to go first: writing through it would send the text to the device instead of
  // creating a file.
  fs::remove(fs::path(texts.root) / "en.json");
  texts.Write("en.json", "{}");
  fs::resize_file(fs::path(texts.root) / "en.json", ContentRoot::MAX_FILE_BYTES + 1);
  // Drops the lines of the first call, so the next expectation can be met by the second one alone.
  log.Clear();
  EXPECT_FALSE(localization.LoadTables(texts.root));
  EXPECT_TRUE(log.Contains(texts.root + "/en.json: cannot read the English texts (is larger than 16 MiB)"));
}

// A UI sprite name is a path under the content folder: one that leaves it is never opened, and the
// content check names it.
TEST(ContentRoot, UiSpriteNamesStayInsideTheContentFolder) {
  GuardedContent content;
  eng::LogCapture log;
  auto lookup = eng::ContentSprites::Lookup(content.root);
  // The name carries no extension; the texture path expected below shows that the lookup adds
  // .png.
  ASSERT_NE(lookup("sprites/coin"), nullptr);
  EXPECT_EQ(lookup("sprites/coin")->texturePath, (fs::path(content.root) / "sprites/coin.png").string());
  EXPECT_EQ(lookup("sprites/missing"), nullptr);  // drawn in its colour, as before
  // Has to stand before the refused names: a sprite that is merely missing stays silent, while a
  // refused one logs a line.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(lookup("/etc/passwd"), nullptr);
  EXPECT_EQ(lookup("../../../proc/self/environ"), nullptr);
  EXPECT_TRUE(
      log.Contains("UI sprite \"/etc/passwd\" is an absolute path; content names files under its own "
                   "folder; the image is drawn in its colour"));
  EXPECT_TRUE(log.ContainsPart("UI sprite \"../../../proc/self/environ\" leaves the content folder"));

  // These four would add errors of their own to the check below, which compares the complete list.
  // For the two links only the link is removed, not what it points to.
  fs::remove(fs::path(content.root) / "data/big.json");
  fs::remove(fs::path(content.root) / "data/zero.json");
  fs::remove(fs::path(content.root) / "data/out.json");
  fs::remove(fs::path(content.root) / "data/fifo.json");
  // Builds a template whose image is the second component, hence /components/1 in the messages.
  // The name is pasted in without escaping, so it must not hold quotes or backslashes.
  auto badge = [](const char* sprite) {
    return std::string(R"({"name": "Badge", "components": [{"type": "RectTransform"},
        {"type": "Image", "fields": {"sprite": ")") +
           sprite + "\"}}]}";
  };
  content.Write("templates/Fine.json", badge("sprites/coin"));
  content.Write("templates/Missing.json", badge("sprites/none"));
  content.Write("templates/Absolute.json", badge("/etc/passwd"));
  content.Write("templates/Escaping.json", badge("../../../proc/self/environ"));
  // Fonts and sprite renderers' images name files in content the same way.
  content.Write("templates/Font.json", R"({"name": "Label", "components": [{"type": "RectTransform"},
      {"type": "Text", "fields": {"font": "/etc/passwd"}}]})");
  content.Write("templates/Picture.json", R"({"name": "Picture", "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "../../secret.png"}}]})");
  content.Write("templates/FineFont.json", R"({"name": "Label", "components": [{"type": "RectTransform"},
      {"type": "Text", "fields": {"font": "default"}}]})");
  auto check = eng::ContentCheck::Run(content.root);
  std::vector<std::string> lines;
  for (const auto& e : check.errors) lines.push_back(e.ToString());
  // The comparison covers the order as well as the text: errors come sorted by file name, and one
  // bad template does not stop the check. Fine, FineFont and Missing are absent, since a sprite
  // without a file is no error and \"default\" is an accepted font.
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "templates/Absolute.json: /components/1/fields/sprite: the sprite name \"/etc/passwd\" is "
                "an absolute path; content names files under its own folder",
                "templates/Escaping.json: /components/1/fields/sprite: the sprite name "
                "\"../../../proc/self/environ\" leaves the content folder (\"..\")",
                "templates/Font.json: /components/1/fields/font: the font name \"/etc/passwd\" is an absolute "
                "path; content names files under its own folder",
                "templates/Picture.json: /components/0/fields/sprite: the image name \"../../secret.png\" leaves "
                "the content folder (\"..\")"}));
}

}  // namespace

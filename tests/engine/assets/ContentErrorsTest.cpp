// Bad content: every fault gives one error line naming the file, the JSON path and what was expected,
// and the load gives nothing.
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <cstdio>
#include <map>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentFixtures.h"

using eng::ContentDatabase;
using namespace fixture;

namespace {
// One faulty content folder and the error it must give. The files are written to a temporary root
// of their own, so what a case does not list is missing there, and the dangling reference cases
// rely on that.
struct BadCase {
  const char* name;
  // Content path to file text. The folder counts: {} is a valid object under templates/, lacks its
  // type under data/, and is not the list that scenes/ requires.
  std::map<std::string, std::string> files;
  std::string load;  // a content path, or "scene:<name>"
  // The start of the message, not all of it: the missing file message, for one, goes on after
  // "content root " with text that is not compared.
  std::string expected;
};

// Just the type member, without braces, so that a case can add its fields after it. Being a
// std::string, it also lets the literals on both sides be joined with +.
const std::string ITEM = R"("type": "FixtureItem")";

// A case has a single fault, so that one error is due. Positions can be worked out from the text:
// in the bad JSON case the stray brace is the 25th character of the second line, counting from 1.
// List positions in a path count from 0, so /components/2 is the third component. In the cycle of
// a and b the error names b, although a was asked for, because b's next closes the circle.
std::vector<BadCase> BadCases() {
  return {
      {"missing file", {}, "data/none.json", "data/none.json: no such file under the content root "},
      {"bad JSON",
       {{"data/a.json", "{\"type\": \"FixtureItem\",\n \"fields\": {\"amount\": 1,}}"}},
       "data/a.json",
       "data/a.json: bad JSON: parse error at line 2, column 25: syntax error while parsing object key - "
       "unexpected '}'; expected string literal"},
      {"not an object",
       {{"data/a.json", "[1]"}},
       "data/a.json",
       "data/a.json: expected an object (a data asset file), found a list of 1"},
      {"no type",
       {{"data/a.json", "{}"}},
       "data/a.json",
       "data/a.json: expected a member \"type\" naming a data asset type"},
      {"unknown asset type",
       {{"data/a.json", R"({"type": "Nope"})"}},
       "data/a.json",
       "data/a.json: /type: unknown data asset type \"Nope\""},
      {"component type as asset",
       {{"data/a.json", R"({"type": "FixtureSpinner"})"}},
       "data/a.json",
       "data/a.json: /type: expected a data asset type that can be created, \"FixtureSpinner\" is not a data "
       "asset type"},
      {"unknown field",
       {{"data/a.json", "{" + ITEM + R"(, "fields": {"amout": 1}})"}},
       "data/a.json",
       "data/a.json: /fields/amout: unknown field \"amout\" (Fixture.FixtureItem has: amount, rate, "
       "stackable, "
       "label, kind, offset, spot, tint, area, steps, easing, easings, next)"},
      {"unknown field in a record",
       {{"data/a.json", "{" + ITEM + R"(, "fields": {"easings": [{"time": 1}]}})"}},
       "data/a.json",
       "data/a.json: /fields/easings/0/time: unknown field \"time\" (list element has: duration, steps)"},
      {"wrong kind of value",
       {{"data/a.json", "{" + ITEM + R"(, "fields": {"stackable": 1}})"}},
       "data/a.json",
       "data/a.json: /fields/stackable: expected true or false, found 1"},
      {"whole number out of range",
       {{"data/a.json", "{" + ITEM + R"(, "fields": {"amount": 3000000000}})"}},
       "data/a.json",
       "data/a.json: /fields/amount: expected a whole number from -2147483648 to 2147483647, found "
       "3000000000"},
      {"number beyond a float",
       {{"data/a.json", "{" + ITEM + R"(, "fields": {"rate": 1e300}})"}},
       "data/a.json",
       "data/a.json: /fields/rate: expected a number within the range of a float, found 1e+300"},
      {"enum name",
       {{"data/a.json", "{" + ITEM + R"(, "fields": {"kind": "Huge"}})"}},
       "data/a.json",
       "data/a.json: /fields/kind: expected one of \"Small\", \"Large\" (FixtureKind), found \"Huge\""},
      {"vector length",
       {{"data/a.json", "{" + ITEM + R"(, "fields": {"offset": [1]}})"}},
       "data/a.json",
       "data/a.json: /fields/offset: expected [x, y], found a list of 1"},
      {"list element",
       {{"data/a.json", "{" + ITEM + R"(, "fields": {"steps": [1, "two"]}})"}},
       "data/a.json",
       "data/a.json: /fields/steps/1: expected a whole number from -2147483648 to 2147483647, found \"two\""},
      {"colour",
       {{"data/a.json", "{" + ITEM + R"(, "fields": {"tint": "#12345g"}})"}},
       "data/a.json",
       "data/a.json: /fields/tint: expected [r, g, b, a], [r, g, b] or \"#rrggbb\" / \"#rrggbbaa\", found "
       "\"#12345g\""},
      {"dangling asset reference",
       {{"data/a.json", "{" + ITEM + R"(, "fields": {"next": "data/gone.json"}})"}},
       "data/a.json",
       "data/a.json: /fields/next: dangling reference: no content file \"data/gone.json\""},
      {"path leaving the root",
       {{"data/a.json", "{" + ITEM + R"(, "fields": {"next": "../a.json"}})"}},
       "data/a.json",
       "data/a.json: /fields/next: expected a content path (\"data/name.json\", relative to the content "
       "root), "
       "found \"../a.json\""},
      {"reference of the wrong type",
       {{"data/a.json", "{" + ITEM + R"(, "fields": {"next": "templates/t.json"}})"},
        {"templates/t.json", "{}"}},
       "data/a.json",
       "data/a.json: /fields/next: expected a reference to Fixture.FixtureItem, \"templates/t.json\" is a "
       "GameObject"},
      {"reference cycle among assets",
       {{"data/a.json", "{" + ITEM + R"(, "fields": {"next": "data/b.json"}})"},
        {"data/b.json", "{" + ITEM + R"(, "fields": {"next": "data/a.json"}})"}},
       "data/a.json",
       "data/b.json: /fields/next: reference cycle: data/a.json -> data/b.json -> data/a.json"},
      {"template that contains itself",
       {{"templates/t.json", R"({"children": [{"template": "templates/t.json"}]})"}},
       "templates/t.json",
       "templates/t.json: /children/0/template: reference cycle: templates/t.json -> templates/t.json"},
      {"unknown component type",
       {{"templates/t.json", R"({"components": [{"type": "Spiner"}]})"}},
       "templates/t.json",
       "templates/t.json: /components/0/type: unknown component type \"Spiner\""},
      {"wrong component field type",
       {{"templates/t.json",
         R"({"components": [{"type": "FixtureLink"}, {"type": "FixtureSpinner"},
             {"type": "FixtureSpinner", "fields": {"speed": "fast"}}]})"}},
       "templates/t.json",
       "templates/t.json: /components/2/fields/speed: expected a number, found \"fast\""},
      {"dangling object reference",
       {{"templates/t.json", R"({"components": [{"type": "FixtureLink", "fields": {"target": "#hand"}}]})"}},
       "templates/t.json",
       "templates/t.json: /components/0/fields/target: dangling reference: no object or component has the id "
       "\"hand\" in this file"},
      {"object without the component",
       {{"templates/t.json",
         R"({"components": [{"type": "FixtureLink", "fields": {"spinner": "/Body"}}], "children": [{"name": "Body"}]})"}},
       "templates/t.json",
       "templates/t.json: /components/0/fields/spinner: expected a reference to "
       "Fixture.Parts.FixtureSpinner, "
       "\"/Body\" is a GameObject without one"},
      {"unknown object key",
       {{"templates/t.json", R"({"children": [{"nmae": "x"}]})"}},
       "templates/t.json",
       "templates/t.json: /children/0/nmae: unknown field \"nmae\" (a scene object has: name, tag, layer, "
       "active, "
       "id, transform, components, children)"},
      {"layer out of range",
       {{"templates/t.json", R"({"layer": 40})"}},
       "templates/t.json",
       "templates/t.json: /layer: expected a layer from 0 to 31, found 40"},
      {"id used twice",
       {{"templates/t.json", R"({"id": "a", "children": [{"id": "a"}]})"}},
       "templates/t.json",
       "templates/t.json: /children/0/id: the id \"a\" is used twice in this file"},
      {"broken asset under a template",
       {{"templates/t.json",
         R"({"components": [{"type": "FixtureLink", "fields": {"item": "data/a.json"}}]})"},
        {"data/a.json", "{" + ITEM + R"(, "fields": {"amount": true}})"}},
       "templates/t.json",
       "data/a.json: /fields/amount: expected a whole number from -2147483648 to 2147483647, found true"},
      {"scene that is not a list",
       {{"scenes/S.json", "{}"}},
       "scene:S",
       "scenes/S.json: expected a list of scene objects, found an object"},
      {"override of a missing component",
       {{"scenes/S.json", R"([{"template": "templates/t.json", "overrides": [{"type": "FixtureLink"}]}])"},
        {"templates/t.json", "{}"}},
       "scene:S",
       "scenes/S.json: /0/overrides/0/type: expected the type of a component on t, found \"FixtureLink\""},
      {"deep nesting",
       {{"templates/t.json",
         [] {
           // 70 objects are opened around an innermost empty one, more than the 64 levels allowed.
           // As many are closed again, so the text is good JSON and depth is the sole fault.
           std::string s;
           for (int i = 0; i < 70; ++i) s += R"({"children": [)";
           s += "{}";
           for (int i = 0; i < 70; ++i) s += "]}";
           return s;
         }()}},
       "templates/t.json",
       "templates/t.json: " +
           [] {
             // The root has the empty path and 64 levels below it are allowed, so the first object
             // refused is the one reached by 65 steps.
             std::string p;
             for (int i = 0; i < 65; ++i) p += "/children/0";
             return p;
           }() +
           ": objects nest deeper than 64 levels"},
      {"template instances that multiply without end",
       [] {
         // t0 is one object, and a further level is one object holding 20 instances of the level
         // before: t1 makes 21 objects, t2 421, t3 8421 and t4 168421, which passes 100000. The
         // files form no cycle and nest just 4 deep, so neither of those checks would stop the
         // load.
         std::map<std::string, std::string> files{{"templates/t0.json", "{}"}};
         for (int level = 1; level <= 4; ++level) {
           std::string children;
           for (int i = 0; i < 20; ++i)
             children += std::string(i ? "," : "") + R"({"template": "templates/t)" +
                         std::to_string(level - 1) + R"(.json"})";
           files["templates/t" + std::to_string(level) + ".json"] = R"({"children": [)" + children + "]}";
         }
         return files;
       }(),
       "templates/t4.json",
       "templates/t4.json: more than 100000 objects in one load (template instances included)"},
  };
}
}  // namespace

// A case gets its own log, folder and database, so that a failed file or an error line cannot
// count in the next one. A failing ASSERT returns from the test, and the cases after it are then
// not run.
TEST(ContentErrors, EachKindOfBadContentGivesOneClearErrorAndNothingLoads) {
  for (const BadCase& c : BadCases()) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    TempContent content;
    for (auto& [path, text] : c.files) content.Write(path, text);
    ContentDatabase db(content.root);
    bool loaded;
    bool scene = c.load.starts_with("scene:");
    // A scene needs an engine and an installed database. The engine lives for this block alone,
    // and the database is uninstalled before it is destroyed at the end of the loop body.
    if (scene) {
      eng::Engine engine;
      ContentDatabase::Install(&db);
      // Skips the six characters of "scene:", so "scene:S" loads S.
      loaded = eng::SceneManager::LoadSceneNow(c.load.substr(6));
      ContentDatabase::Install(nullptr);
    } else if (c.load.starts_with("templates/")) {
      loaded = db.LoadTemplate(c.load) != nullptr;
    } else {
      loaded = db.LoadAsset(c.load) != nullptr;
    }
    EXPECT_FALSE(loaded);
    // A fault in a nested file must not be reported again by the file that led to it: the broken
    // asset under a template gives an error for data/a.json and none for templates/t.json. The
    // ASSERT also guards the [0] below.
    ASSERT_EQ(db.errors().size(), 1u) << (db.errors().empty() ? "" : db.errors().back().ToString());
    EXPECT_TRUE(db.errors()[0].ToString().starts_with(c.expected)) << db.errors()[0].ToString();
    ASSERT_EQ(log.Count(eng::LogLevel::Error), scene ? 2 : 1);  // a scene's refusal is said once more
    EXPECT_EQ(log.lines()[0].text, db.errors()[0].ToString());
  }
}

// Keeps to one database for the failures, because its memory of them is what is tested: two loads
// of bad.json leave one error, and user.json adds another that points back to it instead of
// repeating it.
TEST(ContentErrors, AFailedFileStaysFailedAndLaterReferrersSaySo) {
  eng::LogCapture log;
  TempContent content;
  content.Write("data/bad.json", R"({"type": "FixtureItem", "fields": {"label": 3}})");
  content.Write("data/user.json", R"({"type": "FixtureItem", "fields": {"next": "data/bad.json"}})");
  ContentDatabase db(content.root);
  EXPECT_EQ(db.LoadAsset("data/bad.json"), nullptr);
  EXPECT_EQ(db.LoadAsset("data/bad.json"), nullptr);  // not read or reported again
  EXPECT_EQ(db.LoadAsset("data/user.json"), nullptr);
  std::vector<std::string> lines;
  for (auto& e : db.errors()) lines.push_back(e.ToString());
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "data/bad.json: /fields/label: expected a string, found 3",
                       "data/user.json: /fields/next: refers to \"data/bad.json\", which failed to load (its "
                       "errors were reported before)"}));
  // The fixtures are not copied yet, so there is no such file.
  EXPECT_EQ(db.Load<FixtureItem>("data/coins.json"), nullptr);
  content.CopyFixtures();
  // A second database, because the first was asked for coins.json while it was missing. The file
  // is there now, but it holds a FixtureItem, so asking for a GameObject gives null.
  ContentDatabase fresh(content.root);
  EXPECT_EQ(fresh.Load<eng::GameObject>("data/coins.json"), nullptr);
}

TEST(ContentCheck, ValidatesEveryFileAndListsEveryErrorOnce) {
  // The number is that of the files in the fixture folder, so adding or removing one there changes
  // it.
  auto good = eng::ContentCheck::Run(FixtureRoot());
  EXPECT_EQ(good.files, 7u);
  for (auto& e : good.errors) ADD_FAILURE() << e.ToString();

  TempContent content;
  content.CopyFixtures();
  content.Write("data/bad.json", R"({"type": "FixtureItem", "fields": {"amount": "many"}})");
  // Refers to a file that fails by itself, so it gets the error of a referrer and not a second
  // copy of bad.json's.
  content.Write("data/zzz.json", R"({"type": "FixtureItem", "fields": {"next": "data/bad.json"}})");
  content.Write("scenes/Broken.json", R"([{"components": [{"type": "Nope"}]}])");
  content.Write("templates/Oops.json", "{");
  assetHooks.clear();
  auto bad = eng::ContentCheck::Run(content.root);
  EXPECT_TRUE(assetHooks.empty());  // checking runs no hook
  std::vector<std::string> lines;
  for (auto& e : bad.errors) lines.push_back(e.ToString());
  // The comparison fixes the order too: data, then scenes, then templates.
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "data/bad.json: /fields/amount: expected a whole number from -2147483648 to 2147483647, "
                "found \"many\"",
                "data/zzz.json: /fields/next: refers to \"data/bad.json\", which failed to load (its errors "
                "were reported before)",
                "scenes/Broken.json: /0/components/0/type: unknown component type \"Nope\"",
                "templates/Oops.json: bad JSON: parse error at line 1, column 2: syntax error while parsing "
                "object key - unexpected end of input; expected string literal"}));

  // A folder that is not there is an error and not an empty, faultless content root; otherwise a
  // mistyped path would pass the check.
  auto none = eng::ContentCheck::Run(content.root + "/nowhere");
  ASSERT_EQ(none.errors.size(), 1u);
  EXPECT_EQ(none.errors[0].message, "no content folder here");
}

TEST(ContentCheck, TheProgramPrintsEveryErrorAndExitsNonZero) {
  TempContent content;
  content.Write("scenes/Empty.json", "[]");
  content.Write("data/a.json", R"({"type": "Nope"})");
  content.Write("data/b.json", R"({"type": "Nope2"})");
  // Runs the built program through a shell and returns its exit code. The quotes keep a root with
  // spaces in one piece, and 2>&1 brings the error stream into the text that is read.
  auto run = [](const std::string& root, std::string& out) {
    std::string cmd =
        std::string(BRUMLO_TEST_BINARY_DIR) + "/brumlo --check-content --content '" + root + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    // A line longer than the buffer arrives in pieces, which the append joins again. Reading to
    // the end comes before pclose, which waits for the command to finish.
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    // pclose gives a wait status, not an exit code, so the next line has to decode it. A failed
    // popen or a command that did not exit normally ends as -1, which matches neither expected
    // code.
    int status = p ? pclose(p) : -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  std::string out;
  // Two faulty files and still 1: the code tells that there are errors, not how many. Empty.json
  // is valid and adds none.
  EXPECT_EQ(run(content.root, out), 1);
  EXPECT_NE(out.find("data/a.json: /type: unknown data asset type \"Nope\"\n"), std::string::npos) << out;
  EXPECT_NE(out.find("data/b.json: /type: unknown data asset type \"Nope2\"\n"), std::string::npos) << out;
  TempContent valid;
  valid.Write("scenes/Empty.json", "[]");
  // A string of its own, because run appends to what it is given.
  std::string fine;
  EXPECT_EQ(run(valid.root, fine), 0) << fine;
}

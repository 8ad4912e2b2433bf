/*
 * Checks how Localization loads its term tables, picks a language, switches it and remembers the
 * choice. The fixture loads the default tables, and a test then calls Start with a language store
 * and a system language. A known code in the store wins; otherwise the system language decides.
 * SetLanguageAndCode changes the language afterwards, writes the code to the store and raises
 * languageChanged.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/storage/Prefs.h"

using eng::FixedSystemLanguage;
using eng::Localization;
using eng::MemoryLanguageStore;

namespace {

struct LocalizationTest : ::testing::Test {
  Localization loc;
  MemoryLanguageStore store;
  // An assertion, so that a failed load ends the test here and not in misleading translation
  // failures.
  void SetUp() override { ASSERT_TRUE(loc.LoadTables(Localization::DefaultTextsDir())); }
};

TEST_F(LocalizationTest, TermsInBothLanguagesAndMissingTermsAreEmpty) {
  loc.Start(&store, FixedSystemLanguage("en-US"));
  EXPECT_EQ(loc.currentLanguageCode(), "en");
  EXPECT_EQ(loc.GetTranslation("General/AmountCoins"), "[VALUE] coins");
  EXPECT_EQ(loc.GetTranslation("General/NoSuchTerm"), "");
  // A category is only the front part of a term's path and does not count as a term.
  EXPECT_FALSE(loc.HasTranslation("General"));
  EXPECT_EQ(loc.TermCount("en"), loc.TermCount("zh-CN")) << "both tables hold the same terms";
  ASSERT_TRUE(loc.SetLanguageAndCode("Simplified Chinese", "zh-CN"));
  EXPECT_EQ(loc.GetTranslation("General/AmountCoins"), "[VALUE] 金币");
  EXPECT_EQ(&Localization::Current(), &loc);
}

TEST_F(LocalizationTest, ChangeRaisesOnceRemembersAndIgnoresTheCurrentOne) {
  loc.Start(&store, FixedSystemLanguage("en"));
  int raised = 0;
  loc.languageChanged.Add([&] { ++raised; });
  loc.SetLanguageAndCode("Simplified Chinese", "zh-CN");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(store.code, "zh-CN");
  loc.SetLanguageAndCode("Simplified Chinese", "zh-CN");
  EXPECT_EQ(raised, 1) << "already current, not forced";
  // With both trailing flags set, the event is raised again although the language is already
  // current.
  loc.SetLanguageAndCode("Simplified Chinese", "zh-CN", true, true);
  EXPECT_EQ(raised, 2);
  {
    eng::LogCapture log;
    // An unknown language is refused with one error, and the check after this block shows that the
    // current one stays.
    EXPECT_FALSE(loc.SetLanguageAndCode("Klingon", "tlh"));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
  }
  EXPECT_EQ(loc.currentLanguageCode(), "zh-CN");

  Localization next;  // a later run with the same store
  next.Start(&store, FixedSystemLanguage("en-GB"));
  // The saved zh-CN beats the English system language, and the name is known although this
  // instance has loaded no tables.
  EXPECT_EQ(next.currentLanguage(), "Simplified Chinese");
}

TEST_F(LocalizationTest, DefaultComesFromTheSystemLanguage) {
  const std::pair<std::string, std::string> cases[] = {
      {"zh-CN", "zh-CN"}, {"zh", "zh-CN"}, {"zh-TW", "zh-CN"}, {"en-US", "en"}, {"fr", "en"}, {"", "en"}};
  for (auto& [system, expected] : cases) {
    // An empty store for each case, since a saved code would override the system language under
    // test. Every Chinese tag here, zh-TW included, ends at zh-CN, and the rest, even an empty
    // tag, at en.
    MemoryLanguageStore fresh;
    loc.Start(&fresh, FixedSystemLanguage(system));
    EXPECT_EQ(loc.currentLanguageCode(), expected) << system;
  }
  // The encoding after the dot and the modifier after the @ are cut off, and the underscore
  // becomes a hyphen. The plain C locale counts as English.
  EXPECT_EQ(eng::LanguageTagFromLocale("zh_CN.UTF-8"), "zh-CN");
  EXPECT_EQ(eng::LanguageTagFromLocale("C"), "en");
  EXPECT_EQ(eng::LanguageTagFromLocale("de_DE@euro"), "de-DE");
  EXPECT_EQ(FixedSystemLanguage("zh-CN").name(), "ChineseSimplified");
  EXPECT_EQ(FixedSystemLanguage("en-US").name(), "English");

  MemoryLanguageStore stale;
  // A saved code that matches no language is passed over with one warning, and the system language
  // decides as if nothing were saved.
  stale.code = "xx";
  eng::LogCapture log;
  loc.Start(&stale, FixedSystemLanguage("zh_CN"));
  EXPECT_EQ(loc.currentLanguageCode(), "zh-CN");
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
}

TEST_F(LocalizationTest, BrokenTableIsReportedAndKeepsTheLoadedOne) {
  // Each message gives the source name and, once the text parses, the path to the offending value:
  // the number 5 stands in the first term, hence /fields/terms/0.
  const std::pair<const char*, const char*> bad[] = {
      {"{\"type\": ", "zh.json: not valid JSON"},
      {"[1]", "zh.json: /type: expected \"LocalizationTable\""},
      {R"({"type": "LocalizationTable", "fields": {"code": "zh-CN", "terms": [{"term": "General/AmountCoins", "text": 5}]}})",
       "zh.json: /fields/terms/0: expected {\"term\": text, \"text\": text}"},
      {R"({"type": "LocalizationTable", "fields": {"code": "fr", "terms": []}})",
       "zh.json: /fields/code: no language has the code \"fr\""},
  };
  size_t before = loc.TermCount("zh-CN");
  for (auto& [text, line] : bad) {
    eng::LogCapture log;
    EXPECT_FALSE(loc.LoadTable(text, "zh.json"));
    EXPECT_TRUE(log.Contains(line)) << line;
    // A table counts as a whole or not at all, so the term count must stay as it was.
    EXPECT_EQ(loc.TermCount("zh-CN"), before);
  }
  eng::LogCapture log;
  EXPECT_FALSE(loc.LoadTables("/nonexistent-texts"));
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
}

TEST(PrefsLanguageStore, KeepsTheChoiceInThePreferences) {
  eng::PrefsLanguageStore store;
  eng::LogCapture quiet;  // the store warns once that it is in memory only
  store.Save("zh-CN");
  EXPECT_EQ(eng::Prefs::GetString(eng::PrefsLanguageStore::PREFS_KEY), "zh-CN");
  EXPECT_EQ(store.Load(), "zh-CN");
  // Preferences are shared by the whole process, so the key is removed again for later tests.
  eng::Prefs::DeleteKey(eng::PrefsLanguageStore::PREFS_KEY);
}

}  // namespace

/*
 * Checks that one language choice reaches the localization service, the store, the registered
 * texts and the flag picture. The fixture loads two in-memory tables, starts the service, and
 * prepares a manager template with both flag sprites; the first script() call then builds the
 * manager from it. From there the tests drive SetLanguageCode directly or through a button and
 * compare what the service, the texts and the image hold afterwards. The tables and the template
 * must be in place before that first script() call.
 */
#include <gtest/gtest.h>

#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/support/FakeResources.h"
#include "game/ui/buttons/settings/ButtonLanguage.h"
#include "game/ui/buttons/settings/ButtonOpenLanguageOverlay.h"

namespace {

// Pins the device language, so the starting language does not depend on the machine that runs the
// tests.
class FixedSystemLanguage final : public eng::SystemLanguage {
 public:
  std::string code() const override { return "en-US"; }
};

// Reads the service inside Translate(), so a test can tell how often it was called and also that
// the service had already switched language by then.
class CountingText : public eng::Component, public ICustomLocalization {
  ENG_TYPE(CountingText, eng::Component)
 public:
  int translations = 0;
  std::string shown;
  void Translate() override {
    ++translations;
    shown = eng::Localization::Current().GetTranslation("Settings/Language");
  }
};

struct LanguageManagerTest : ::testing::Test {
  test::FakeResources resources;
  eng::Engine engine;
  eng::Localization localization;
  eng::MemoryLanguageStore store;
  VectorSprite english, chinese;
  LanguageManager* manager = nullptr;

  void SetUp() override {
    localization.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "en",
      "terms": [{"term": "Settings/Language", "text": "Language"}]}})",
                           "en.json");
    localization.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "zh-CN",
      "terms": [{"term": "Settings/Language", "text": "语言"}]}})",
                           "zh.json");
    localization.Start(&store, FixedSystemLanguage());
    english.path = "sprites/FlagEnglish.json";
    chinese.path = "sprites/FlagChinese.json";
    // script() makes the manager from this template, so both flags have to be set here first; the
    // fixture owns the sprites and the manager only points at them.
    auto* templ = resources.AddTemplate("LanguageManager").AddComponent<LanguageManager>();
    templ->_english = &english;
    templ->_chinese = &chinese;
    manager = LanguageManager::script();
  }
};

TEST_F(LanguageManagerTest, ChoosingALanguageSetsTheServiceRaisesOnceAndTranslatesEachTextOnce) {
  EXPECT_EQ(manager->GetLanguageCode(), LanguageManager::Codes::en);
  EXPECT_EQ(manager->GetFlagSprite(), &english);
  auto* text = engine.CreateObject("Text")->AddComponent<CountingText>();
  manager->RegisterCustomLocalization(text);
  int changes = 0;
  // The expectation inside the handler fixes the order: the event is raised while the text still
  // has 0 translations, and the count is 1 once SetLanguageCode returns.
  manager->LanguageChanged.Add([&] {
    ++changes;
    EXPECT_EQ(text->translations, 0);  // the notice comes first
  });

  manager->SetLanguageCode(LanguageManager::Languages::Simplified_Chinese);
  EXPECT_EQ(localization.currentLanguage(), "Simplified Chinese");
  EXPECT_EQ(localization.currentLanguageCode(), "zh-CN");
  EXPECT_EQ(store.Load(), "zh-CN");  // remembered for the next run
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(text->translations, 1);
  EXPECT_EQ(text->shown, "语言");
  EXPECT_EQ(manager->GetLanguageCode(), LanguageManager::Codes::zh_CN);
  EXPECT_EQ(manager->GetFlagSprite(), &chinese);
}

TEST_F(LanguageManagerTest, ServiceCodesMapOntoTheTwoLanguages) {
  using C = LanguageManager::Codes;
  // A plain test for the "zh" prefix would fail here: "zh" and "zh-CN" give Chinese, but "zh-TW"
  // lands on English, as does an unrelated code such as "fr".
  for (auto [code, expected] : std::vector<std::pair<std::string, C>>{{"zh-CN", C::zh_CN},
                                                                      {"zh", C::zh_CN},
                                                                      {"zh-TW", C::en},
                                                                      {"en-US", C::en},
                                                                      {"fr", C::en},
                                                                      {"", C::en}})
    EXPECT_EQ(manager->CodeOf(code), expected) << code;
}

TEST_F(LanguageManagerTest, DestroyedTextsAreSkippedAndDroppedAtTheNextSceneLoad) {
  eng::SceneManager::RegisterScene("Next", [](eng::Scene&) {});
  auto* kept = engine.CreateObject("Kept")->AddComponent<CountingText>();
  // This object has to survive the load, so that the count afterwards drops by the destroyed text
  // alone.
  eng::DontDestroyOnLoad(&kept->gameObject());
  auto* gone = engine.CreateObject("Gone")->AddComponent<CountingText>();
  manager->RegisterCustomLocalization(kept);
  manager->RegisterCustomLocalization(gone);
  manager->RegisterCustomLocalization(kept);  // listed twice
  manager->RemoveCustomLoclization(gone);
  manager->RemoveCustomLoclization(gone);  // no longer listed: nothing
  manager->RegisterCustomLocalization(gone);
  // The list holds kept, kept and gone: the second removal changed nothing and gone was added
  // again. The load destroys gone, which leaves the two entries for kept.
  EXPECT_EQ(manager->CustomLocalizationCount(), 3u);
  eng::SceneManager::LoadSceneNow("Next");
  EXPECT_EQ(manager->CustomLocalizationCount(), 2u);
  manager->SetLanguageCode(LanguageManager::Languages::English);
  // One call for each listing, so a text registered twice is translated twice by a single language
  // change.
  EXPECT_EQ(kept->translations, 2);
}

TEST_F(LanguageManagerTest, TheLanguageButtonsPickAndTheOverlayButtonShowsTheFlag) {
  eng::GameObject* go = engine.CreateObject("OpenLanguage");
  auto* image = go->AddComponent<eng::Image>();
  auto* open = go->AddComponent<ButtonOpenLanguageOverlay>();
  open->_image = image;
  auto* pick = engine.CreateObject("Chinese")->AddComponent<ButtonLanguage>();
  pick->language = LanguageManager::Languages::Simplified_Chinese;
  // Lets the new components start, so that the overlay button has put up the current flag before
  // the first check.
  engine.Frame();
  EXPECT_EQ(image->sprite, english.path);
  pick->Click();
  EXPECT_EQ(image->sprite, chinese.path);  // at once
  // The button must take its handler off LanguageChanged when it dies, or the next change would
  // call into a destroyed component. No expectation follows; the test passes by getting through
  // that change.
  engine.DestroyImmediate(go);
  manager->SetLanguageCode(LanguageManager::Languages::English);  // the removed handler is not called
}

}  // namespace

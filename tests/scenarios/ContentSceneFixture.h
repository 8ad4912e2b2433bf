#pragma once
// A scene test on the project's content: the player's records in a temporary folder, the content
// database installed with its background loads served once per frame, the game's resources taken
// from it, and the game's texts loaded as the program loads them (every language's table from the
// content's texts folder, the language remembered in the player's records, else English: a test
// switches with localization.SetLanguageAndCode). Teardown leaves through the empty scene and
// restores the physics settings the scene changed.
#include <gtest/gtest.h>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPollSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/LanguageStore.h"
#include "engine/platform/Localization.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/storage/Prefs.h"
#include "game/economy/ContentResources.h"
#include "game/framework/Resources.h"
#include "game/ui/LocalizedText.h"
#include "support/TempDir.h"

namespace test {

struct ContentSceneFixture : ::testing::Test {
  explicit ContentSceneFixture(const char* dirPrefix) : dir(dirPrefix) {
    eng::Prefs::Open(dir.Path());
    eng::ContentDatabase::Install(&content);
    Resources::SetSource(&resources);
    EXPECT_TRUE(localization.LoadTables(std::filesystem::path(content.root()) / "texts"));
    localization.Start(&languageStore, eng::FixedSystemLanguage("en"));
  }
  ~ContentSceneFixture() override {
    eng::SceneManager::LoadSceneNow("Empty");
    Resources::SetSource(nullptr);
    eng::ContentDatabase::Install(nullptr);
    eng::Prefs::Close();
    eng::Physics2D::ResetSettings();
    eng::LayerMask::ResetLayerNames();
  }

  // Every live text that shows a term has words for it in the current language: what a screenshot
  // shows is the game's text, never a raw key such as "Hit/Critical".
  void ExpectNoRawTerms() const {
    for (const LocalizedText* text : eng::FindObjectsOfType<LocalizedText>(true)) {
      if (text->term.empty()) continue;
      EXPECT_TRUE(localization.HasTranslation(text->term))
          << text->gameObject().name << " would show the raw term \"" << text->term << "\"";
    }
  }

  TempDir dir;
  eng::Engine engine;
  eng::ContentDatabase content;
  eng::ContentPollSystem poll{engine, content};
  ContentResources resources{content};
  eng::LogCapture log;
  eng::Localization localization;
  eng::PrefsLanguageStore languageStore;
};

}  // namespace test

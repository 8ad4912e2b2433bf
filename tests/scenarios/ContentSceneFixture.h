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
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/LanguageStore.h"
#include "engine/platform/Localization.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/storage/Prefs.h"
#include "game/economy/ContentResources.h"
#include "game/fighters/body/Creature.h"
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

  // Holds a fighter still where it is put, alive even off the ring, so that the view and the fighters
  // stay where a case wants them.
  static void Pin(eng::GameObject& fighter, eng::Vec2 at) {
    if (auto* creature = fighter.GetComponent<Creature>()) creature->dieFromMask = false;
    fighter.transform().SetPosition(eng::Vec3{at.x, at.y, 0});
    if (auto* body = fighter.GetComponent<eng::Rigidbody2D>()) {
      body->SetPosition(at);
      body->SetVelocity({});
      body->SetBodyType(eng::RigidbodyType2D::Kinematic);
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

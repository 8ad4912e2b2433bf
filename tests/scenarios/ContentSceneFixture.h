#pragma once
// A scene test on the project's content: the player's records in a temporary folder, the content
// database installed with its background loads served once per frame, and the game's resources
// taken from it. Teardown leaves through the empty scene and restores the physics settings the
// scene changed.
#include <gtest/gtest.h>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPollSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/storage/Prefs.h"
#include "game/economy/ContentResources.h"
#include "game/framework/Resources.h"
#include "support/TempDir.h"

namespace test {

struct ContentSceneFixture : ::testing::Test {
  explicit ContentSceneFixture(const char* dirPrefix) : dir(dirPrefix) {
    eng::Prefs::Open(dir.Path());
    eng::ContentDatabase::Install(&content);
    Resources::SetSource(&resources);
  }
  ~ContentSceneFixture() override {
    eng::SceneManager::LoadSceneNow("Empty");
    Resources::SetSource(nullptr);
    eng::ContentDatabase::Install(nullptr);
    eng::Prefs::Close();
    eng::Physics2D::ResetSettings();
    eng::LayerMask::ResetLayerNames();
  }

  TempDir dir;
  eng::Engine engine;
  eng::ContentDatabase content;
  eng::ContentPollSystem poll{engine, content};
  ContentResources resources{content};
  eng::LogCapture log;
};

}  // namespace test

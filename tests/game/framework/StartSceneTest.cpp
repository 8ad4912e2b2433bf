#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "game/framework/RedirectToStartScene.h"
#include "game/framework/StartScene.h"
#include "game/support/FakeResources.h"
#include "support/TempDir.h"

namespace {

// Start-up scenes "Menu" and "Tutorial"; "Arena" is a scene that is not one; "Boot" holds the
// redirect. The StartScene manager comes from its template.
struct StartSceneTest : ::testing::Test {
  StartSceneTest() {
    eng::Prefs::Open(dir.Path());
    resources.AddTemplate("StartScene").AddComponent<StartScene>()->enableStartupOnTheseLevels = {
        LevelInfo{"Menu"}, LevelInfo{"Tutorial"}};
    for (const char* name : {"Menu", "Tutorial", "Arena"}) eng::SceneManager::RegisterScene(name, [](eng::Scene&) {});
    eng::SceneManager::RegisterScene("Boot", [](eng::Scene& s) {
      s.CreateObject("Redirect")->AddComponent<RedirectToStartScene>()->defaultScene.name = "Menu";
    });
  }
  ~StartSceneTest() override { eng::Prefs::Close(); }
  std::string BootAndLand() {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Boot"));
    engine.RunFrames(2);
    return eng::SceneManager::activeScene()->name();
  }

  test::TempDir dir{"brumlo-start-scene"};
  test::FakeResources resources;
  eng::Engine engine;
  eng::LogCapture log;
};

TEST_F(StartSceneTest, TheRedirectGoesToTheRememberedStartUpSceneElseTheDefault) {
  struct Case {
    const char* stored;
    const char* lands;
  } cases[] = {
      {nullptr, "Menu"},      // nothing stored: the default
      {"Tutorial", "Tutorial"},
      {"Gone", "Menu"},       // a scene this content no longer has: the default, not a dead end
      {"Arena", "Menu"},      // a scene, but not a start-up one
  };
  for (const Case& c : cases) {
    eng::Prefs::DeleteKey("startscene_name");
    if (c.stored) eng::Prefs::SetString("startscene_name", c.stored);
    EXPECT_EQ(BootAndLand(), c.lands) << (c.stored ? c.stored : "(none)");
  }
}

TEST_F(StartSceneTest, OnlyVisitsOfStartUpScenesAreRemembered) {
  EXPECT_EQ(BootAndLand(), "Menu");
  EXPECT_EQ(StartScene::script()->StartSceneName(), "Menu");
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
  EXPECT_EQ(eng::Prefs::GetString("startscene_name"), "Menu");
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Tutorial"));
  EXPECT_EQ(eng::Prefs::GetString("startscene_name"), "Tutorial");
}

}  // namespace

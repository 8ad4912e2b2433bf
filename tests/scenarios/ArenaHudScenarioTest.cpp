// The test arena's HUD from content, headless on the virtual clock: it follows the scene's player
// (life, score), counts the coins earned in the run and shows the combo multiplier.
#include <gtest/gtest.h>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/fighters/Player.h"
#include "game/fighters/PlayerController.h"
#include "game/fighters/PushForce.h"
#include "game/framework/ContentResources.h"
#include "game/framework/CountedObject.h"
#include "game/framework/Resources.h"
#include "game/modes/ScoreItem.h"
#include "support/TempDir.h"

namespace {

// Loads the arena from content with the engine stepped by hand, then compares the strings the HUD
// shows with the player's state. The constructor installs preferences, content and resources
// before a test loads its scene, and the destructor removes them again so no global setting
// reaches the next test. Changes to score and coins are made through the game's own objects and
// read back as text.
struct ArenaHudScenario : ::testing::Test {
  ArenaHudScenario() {
    eng::Prefs::Open(dir.Path());
    eng::ContentDatabase::Install(&content);
    Resources::SetSource(&resources);
  }
  ~ArenaHudScenario() override {
    // The scene is swapped while content and resources are still installed, so the arena's objects
    // are not torn down against sources already taken away.
    eng::SceneManager::LoadSceneNow("Empty");
    Resources::SetSource(nullptr);
    eng::ContentDatabase::Install(nullptr);
    eng::Prefs::Close();
    eng::Physics2D::ResetSettings();
    eng::LayerMask::ResetLayerNames();
  }
  // The text at `path` below the HUD's root.
  static std::string TextOf(const char* path) {
    eng::GameObject* hud = eng::GameObject::Find("HUD");
    eng::Transform* at = hud ? hud->transform().Find(path) : nullptr;
    eng::Text* text = at ? at->gameObject().GetComponent<eng::Text>() : nullptr;
    // A failed lookup returns a marker naming the path, so the comparison fails readably instead
    // of dereferencing null.
    return text ? text->text() : "<missing " + std::string(path) + ">";
  }

  test::TempDir dir{"brumlo-hud"};
  eng::Engine engine;
  eng::ContentDatabase content;
  ContentResources resources{content};
  eng::LogCapture log;
};

TEST_F(ArenaHudScenario, HudFollowsThePlayersLifeScoreCoinsAndCombo) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
  engine.Frame();
  Player* player = PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr;
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(TextOf("Score"), "0");
  EXPECT_EQ(TextOf("Coins/Text"), "+0");
  EXPECT_EQ(TextOf("Combo/Multiplier"), "2X");
  PushForce* force = player->GetComponent<PushForce>();
  ASSERT_NE(force, nullptr);
  EXPECT_EQ(TextOf("Life/Text"), std::to_string(static_cast<int>(force->GetLife())) + " HP");

  player->scoreItem->AddToScore(3);
  // No frame runs in between, so the label has to change within the call itself.
  EXPECT_EQ(TextOf("Score"), "3");
  auto* coins = content.Load<CountedObject>("data/economy/coins.json");
  ASSERT_NE(coins, nullptr);
  // Adding to the current amount makes the expected gain 25 whatever balance the run began with.
  coins->SetAmount(coins->Amount() + 25);
  EXPECT_EQ(TextOf("Coins/Text"), "+25");
  engine.RunSeconds(1);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

}  // namespace

// The test arena from content, headless on the virtual clock: the player, steered through its swipe
// scheme's signals, pushes the boar in front of it until the boar leaves the arena; the boar dies
// and the camera drops it from its targets while the player stays the first one. A second run draws
// the arena mid-fight with the software renderer and saves the picture. A third checks that the
// arena's HUD follows the player's life and score, the coins earned in the run and the combo label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "BuildPaths.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/economy/ContentResources.h"
#include "game/economy/CountedObject.h"
#include "game/fighters/body/PushForce.h"
#include "game/fighters/controls/Controls.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/Resources.h"
#include "game/framework/utils/MathUtils.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/Stat.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DTargets.h"
#include "game/world/segments/ArenaFight.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

struct ArenaFightScenario : test::ContentSceneFixture {
  ArenaFightScenario() : ContentSceneFixture("brumlo-arena") {}

  // Loads the arena and returns its player (asserting the scene's parts are there).
  Player* LoadArena() {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
    engine.Frame();
    PlayerController* controller = PlayerController::script();
    return controller ? controller->GetPlayer() : nullptr;
  }
  // One aimed push through the scheme: a hold of `holdFrames` towards `at`, the release, and
  // `settleFrames` for the flight.
  void PushTowards(Player* player, eng::Vec2 at, int holdFrames, int settleFrames) {
    Controls* controls = player->movement->controls.Get();
    ASSERT_NE(controls, nullptr);
    const float angle = MathUtils::GetAngleToTargetInDegrees(player->transform().position2(), at, false);
    controls->ratio = -angle / 360.0f;
    controls->MoveStarted.Invoke();
    engine.RunFrames(holdFrames);
    controls->Move.Invoke();
    engine.RunFrames(settleFrames);
  }
  static std::vector<eng::GameObject*> Targets() {
    std::vector<eng::GameObject*> out;
    for (auto& t : Camera2D::script()->targets->GetTargets()) out.push_back(t.Get());
    return out;
  }
};

TEST_F(ArenaFightScenario, ThePlayerPushesABoarOutOfTheArena) {
  Player* player = LoadArena();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(Camera2D::script(), nullptr);
  ArenaFight* fight = eng::FindObjectsOfType<ArenaFight>().front();
  const std::vector<AITemplate*> enemies = fight->LivingEnemies();
  ASSERT_EQ(enemies.size(), 3u);
  eng::Ref<AITemplate> boar(enemies.front());
  EXPECT_EQ(Targets().size(), 4u) << "the player, then every enemy";
  EXPECT_EQ(Targets().front(), &player->gameObject());

  int pushes = 0;
  for (; pushes < 30 && boar && !boar->HasDied() && !player->HasDied(); ++pushes)
    PushTowards(player, boar->transform().position2(), 35, 45);  // full charge: the power move
  ASSERT_TRUE(boar);
  EXPECT_TRUE(boar->HasDied()) << "after " << pushes << " pushes";
  EXPECT_FALSE(player->HasDied());
  EXPECT_GE(boar->transform().position2().length(), 7.0f) << "it died outside the arena";
  const auto targets = Targets();
  EXPECT_EQ(std::count(targets.begin(), targets.end(), &boar->gameObject()), 0);
  EXPECT_EQ(targets.front(), &player->gameObject());
  EXPECT_EQ(fight->LivingEnemies().size(), 2u);
  for (const auto& line : log.lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

TEST_F(ArenaFightScenario, AScreenshotMidFight) {
  eng::RenderSystem render(engine,
                           eng::RenderDevice::Create(eng::RenderBackend::Software, 1280, 720, "Brumlo"),
                           eng::FrameRateSettings{-1, 0});
  Player* player = LoadArena();
  ASSERT_NE(player, nullptr);
  PushTowards(player, {0, 3}, 10, 20);
  ExpectNoRawTerms();
  const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "arena";
  std::filesystem::create_directories(folder);
  const std::filesystem::path png = folder / "arena-mid-fight.png";
  ASSERT_NE(render.device(), nullptr);
  ASSERT_TRUE(render.device()->SavePng(png.string()));
  std::printf("arena screenshot: %s\n", png.c_str());
  EXPECT_GT(std::filesystem::file_size(png), 10000u);
}

// The fight's state frame by frame: every body's position, angle and velocity.
std::vector<float> BodiesNow() {
  std::vector<float> out;
  for (eng::Rigidbody2D* body : eng::FindObjectsOfType<eng::Rigidbody2D>()) {
    const eng::Vec2 p = body->position(), v = body->velocity();
    out.insert(out.end(), {p.x, p.y, body->rotation(), v.x, v.y});
  }
  return out;
}

// Drawing is only looked at: a run whose frames are drawn into pixels and one on the null device,
// which skips the drawing step, play the same fight frame for frame. Each run has its own engine,
// records and content, as two program runs would.
struct ArenaRun : ArenaFightScenario {
  void TestBody() override {}
  std::vector<std::vector<float>> Play(eng::RenderBackend backend, bool& drew) {
    std::vector<std::vector<float>> frames;
    eng::RenderSystem render(engine, eng::RenderDevice::Create(backend, 320, 180, "Brumlo"),
                             eng::FrameRateSettings{-1, 0});
    eng::Random::InitState(11);
    Player* player = LoadArena();
    if (!player) return frames;
    for (int push = 0; push < 3; ++push) {
      PushTowards(player, {push - 1.0f, 3}, 10, 0);
      for (int i = 0; i < 40; ++i) {
        engine.Frame();
        frames.push_back(BodiesNow());
      }
    }
    drew = render.drawsFrames() && render.lastFrame().renderers > 0;
    return frames;
  }
};

TEST(ArenaFightDrawing, TheNullDeviceSkipsDrawingAndTheFightPlaysTheSame) {
  bool drewSoftware = false, drewNull = true;
  std::vector<std::vector<float>> software, null;
  { ArenaRun run; software = run.Play(eng::RenderBackend::Software, drewSoftware); }
  { ArenaRun run; null = run.Play(eng::RenderBackend::None, drewNull); }
  EXPECT_TRUE(drewSoftware);
  EXPECT_FALSE(drewNull);
  ASSERT_EQ(software.size(), 120u);
  ASSERT_EQ(software.size(), null.size());
  for (size_t i = 0; i < software.size(); ++i) ASSERT_EQ(software[i], null[i]) << "frame " << i;
}

// The text at `path` below the arena HUD's root.
std::string HudText(const char* path) {
  eng::GameObject* hud = eng::GameObject::Find("HUD");
  eng::Transform* at = hud ? hud->transform().Find(path) : nullptr;
  eng::Text* text = at ? at->gameObject().GetComponent<eng::Text>() : nullptr;
  return text ? text->text() : "<missing " + std::string(path) + ">";
}

TEST_F(ArenaFightScenario, HudFollowsThePlayersLifeScoreCoinsAndCombo) {
  Player* player = LoadArena();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(HudText("Score"), "0");
  EXPECT_EQ(HudText("Coins/Text"), "+0");
  EXPECT_EQ(HudText("Combo/Multiplier"), "2X");
  PushForce* force = player->GetComponent<PushForce>();
  ASSERT_NE(force, nullptr);
  EXPECT_EQ(HudText("Life/Text"), std::to_string(static_cast<int>(force->GetLife())) + " HP");

  player->scoreItem->AddToScore(3);
  EXPECT_EQ(HudText("Score"), "3");
  // The coin counter shows what the run collected, not the wallet's moves.
  auto* coins = content.Load<CountedObject>("data/economy/coins.json");
  auto* collected = content.Load<Stat>("data/run/run_coins.json");
  ASSERT_TRUE(coins && collected);
  coins->SetAmount(coins->Amount() + 40);
  EXPECT_EQ(HudText("Coins/Text"), "+0");
  collected->Add(25);
  EXPECT_EQ(HudText("Coins/Text"), "+25");
  engine.RunSeconds(1);
  for (const auto& line : log.lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

}  // namespace

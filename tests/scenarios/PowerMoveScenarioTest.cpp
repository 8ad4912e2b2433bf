// The player's power move in the test arena, headless on the virtual clock: while a push is held the
// charge circle grows with the charge ratio, and the release plays the burst (ring, particles,
// sound) turned against the aim, following the fighter. A quick second push flashes the line. The
// release is drawn and saved under the build folder's screenshots/bosses/.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "BuildPaths.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/fighters/controls/Controls.h"
#include "game/fighters/effects/PowerChargeEffect.h"
#include "game/fighters/effects/PowerPunchEffect.h"
#include "game/fighters/effects/PowerReleaseEffect.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/utils/MathUtils.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

// Both tests drive the player by invoking the events of its Controls directly, with no input
// device: Aim sets the direction, MoveStarted begins a hold, the frames run in between build the
// charge, and Move lets go. Each test loads the arena first, because the helpers reach through the
// player without null checks.
struct PowerMoveScenario : test::ContentSceneFixture {
  PowerMoveScenario() : ContentSceneFixture("brumlo-power") {}

  // A failed load is only recorded here and a missing controller gives null, so callers assert on
  // the result before using it.
  Player* LoadArena() {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
    engine.Frame();
    PlayerController* controller = PlayerController::script();
    return controller ? controller->GetPlayer() : nullptr;
  }
  static Controls* ControlsOf(Player& player) { return player.movement->controls.Get(); }
  // The direction is stored as a negated fraction of a full turn: an angle of 90 degrees becomes a
  // ratio of -0.25.
  static void Aim(Player& player, eng::Vec2 at) {
    const float angle = MathUtils::GetAngleToTargetInDegrees(player.transform().position2(), at, false);
    ControlsOf(player)->ratio = -angle / 360.0f;
  }
  // A missing circle gives -1 rather than 0, so the checks that expect no charge cannot pass just
  // because the child wasn't found.
  static float ChargeScale(Player& player) {
    eng::Transform* charge = player.transform().Find("PowerCharge");
    return charge ? charge->lossyScale().x : -1;
  }
};

TEST_F(PowerMoveScenario, TheChargeGrowsWithTheHoldAndTheReleaseBursts) {
  Player* player = LoadArena();
  ASSERT_NE(player, nullptr);
  auto* release = eng::FindObjectsOfType<PowerReleaseEffect>().front();
  ASSERT_NE(release, nullptr);
  engine.Frame();
  EXPECT_EQ(release->transform().parent(), nullptr) << "the burst does not turn with the fighter";
  EXPECT_NEAR(ChargeScale(*player), 0.0f, 1e-3f) << "no charge shown at rest";

  Aim(*player, {0, 3});
  ControlsOf(*player)->MoveStarted.Invoke();
  engine.RunFrames(12);
  const float half = ChargeScale(*player);
  // These add to the 12 frames already held, so the ratio is read after 36 frames, when it must
  // have reached its full 1.
  engine.RunFrames(24);
  const float full = ChargeScale(*player);
  EXPECT_GT(half, 0.2f);
  EXPECT_GT(full, half) << "the circle follows the charge";
  EXPECT_NEAR(player->movement->GetPowerMoveRatio(), 1.0f, 1e-4f);

  ControlsOf(*player)->Move.Invoke();
  engine.RunFrames(3);
  EXPECT_EQ(release->Releases(), 1);
  EXPECT_NEAR(ChargeScale(*player), 0.0f, 1e-3f) << "the charge is spent";
  eng::Animation* ring = release->animations.front().Get();
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->IsPlaying("PowerPunchRelease3"));
  EXPECT_LT((release->transform().position2() - player->transform().position2()).length(), 0.5f);

  // A push right after the previous one flashes the line.
  auto* flash = player->GetComponentInChildren<PowerPunchEffect>(true);
  ASSERT_NE(flash, nullptr);
  ASSERT_NE(flash->_renderer.Get(), nullptr);
  // Checked before the second push, so that the enabled line seen later can only come from that
  // push.
  EXPECT_FALSE(flash->_renderer->enabled());
  ControlsOf(*player)->MoveStarted.Invoke();
  // Two frames of hold against 36 before: long enough to count as a push, too short to add a
  // second release.
  engine.RunFrames(2);
  ControlsOf(*player)->Move.Invoke();
  engine.RunFrames(2);
  EXPECT_TRUE(flash->_renderer->enabled()) << "a quick second push flashes";
  EXPECT_EQ(release->Releases(), 1) << "a short push is no power move";
  engine.RunSeconds(0.6f);
  EXPECT_FALSE(flash->_renderer->enabled());
}

TEST_F(PowerMoveScenario, AScreenshotOfTheRelease) {
  // Created before the arena loads, and local to the test, so it is gone before the fixture's
  // engine is torn down.
  eng::RenderSystem render(engine,
                           eng::RenderDevice::Create(eng::RenderBackend::Software, 1280, 720, "Brumlo"),
                           eng::FrameRateSettings{-1, 0});
  Player* player = LoadArena();
  ASSERT_NE(player, nullptr);
  const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "bosses";
  std::filesystem::create_directories(folder);
  Aim(*player, {0, 3});
  ControlsOf(*player)->MoveStarted.Invoke();
  // The charge is pictured at 34 frames; the two frames after the save bring the hold to the same
  // 36 as in the test above.
  engine.RunFrames(34);
  ExpectNoRawTerms();
  ASSERT_TRUE(render.device()->SavePng((folder / "power-charge.png").string()));
  engine.RunFrames(2);
  ControlsOf(*player)->Move.Invoke();
  // Lets the burst develop for a few frames before it is pictured.
  engine.RunFrames(8);
  const std::filesystem::path png = folder / "power-release.png";
  ExpectNoRawTerms();
  // Stops the test on a failed save, since file_size below throws when the file does not exist.
  ASSERT_TRUE(render.device()->SavePng(png.string()));
  std::printf("power move screenshot: %s\n", png.c_str());
  // A rough size floor in bytes, which an almost empty picture would be unlikely to reach; the
  // charge picture is only checked for being saved.
  EXPECT_GT(std::filesystem::file_size(png), 10000u);
}

}  // namespace

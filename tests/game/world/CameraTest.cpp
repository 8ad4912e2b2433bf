/*
 * Checks the arena camera's plugins: the providers that choose the point to look at, the easing
 * towards it, the punch, the shakes and the zoom that keeps fighters in view. A rig puts the
 * plugins and their driver on one camera object, and most of its tests call the driver with a
 * chosen time step, so that the elapsed time is known exactly. The driver collects the plugins'
 * results in its info and moves the camera by them. The zoom and music plugins are called directly
 * with a mover and an info of their own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DFitAllIn.h"
#include "game/world/camera/Camera2DMoverStandard.h"
#include "game/world/camera/Camera2DMusicShake.h"
#include "game/world/camera/Camera2DPunchRotation.h"
#include "game/world/camera/Camera2DShake.h"
#include "game/world/camera/Camera2DTargetAvarage.h"
#include "game/world/camera/Camera2DTargetsBrumlo.h"

namespace {

constexpr float STEP = 0.02f;

// A camera rig as the arena scene has it: plugins first, then the driver, which gathers them.
struct CameraRig : ::testing::Test {
  eng::Engine engine;
  eng::GameObject* cam = nullptr;
  Camera2DTargets* targets = nullptr;
  Camera2DPunchRotation* punch = nullptr;
  Camera2DShake* shake = nullptr;
  Camera2D* driver = nullptr;

  // Builds the rig around the given target provider. The driver is added last, since it gathers
  // the plugins already on the object, and the frame lets it do so before a test applies them.
  template <class Provider = Camera2DTargetsBrumlo>
  void Build() {
    cam = engine.CreateObject("Main Camera");
    cam->transform().SetPosition(eng::Vec3{0, 0, -10});
    cam->AddComponent<eng::Camera>()->orthographicSize = 8;
    targets = cam->AddComponent<Provider>();
    cam->AddComponent<Camera2DMoverStandard>();
    punch = cam->AddComponent<Camera2DPunchRotation>();
    shake = cam->AddComponent<Camera2DShake>();
    driver = cam->AddComponent<Camera2D>();
    driver->targets = targets;
    engine.Frame();
  }
  eng::GameObject* Target(const char* name, eng::Vec2 at) {
    eng::GameObject* t = engine.CreateObject(name);
    t->transform().SetPosition(at);
    return t;
  }
};

TEST_F(CameraRig, ProvidersComputeTheirTargetPoints) {
  Build();
  eng::GameObject* player = Target("Player", {0, 0});
  eng::GameObject* enemy = Target("Enemy", {30, 0});
  targets->SetTarget(player, true);
  targets->SetTarget(enemy, false);
  targets->CalculateTargetPosition();
  // The enemy at 30 is drawn in to 13 from the player, so the point between them is (0 + 13) / 2 =
  // 6.5 and a far enemy cannot pull the view away from the player.
  EXPECT_NEAR(targets->targetPosition.x, 6.5f, 1e-5f);
  ASSERT_EQ(targets->GetAlternateTargets().size(), 2u);
  EXPECT_NEAR(targets->GetAlternateTargets()[1].x, 13.0f, 1e-5f);

  Camera2DTargetAvarage average;
  average.SetTarget(player, true);
  average.SetTarget(enemy, false);
  average.CalculateTargetPosition();
  // The plain average has no such limit: (0 + 30) / 2 = 15.
  EXPECT_NEAR(average.targetPosition.x, 15.0f, 1e-5f);
  // Twice the same target weighs double; one removal leaves one entry.
  average.SetTarget(enemy, false);
  average.CalculateTargetPosition();
  // The enemy is now in the list twice: (0 + 30 + 30) / 3 = 20.
  EXPECT_NEAR(average.targetPosition.x, 20.0f, 1e-5f);
  average.RemoveTarget(enemy);
  average.RemoveTarget(Target("Stranger", {1, 1}));  // not in the list: ignored
  EXPECT_EQ(average.GetTargets().size(), 2u);
}

TEST_F(CameraRig, CameraFollowsItsTargetWithTheMoverEasing) {
  Build();
  eng::GameObject* player = Target("Player", {0, 0});
  targets->SetTarget(player, true);
  // Settles the camera on the target at the origin, so the next step starts from rest.
  driver->ApplyPlugins(STEP);
  player->transform().SetPosition(eng::Vec2{1, 0});
  driver->ApplyPlugins(STEP);
  EXPECT_NEAR(cam->transform().position().x, 0.0936f, 0.002f);
  // Counts from 1 because one step is already done: 24 steps, or 0.48 s, bring the camera to
  // within 0.01 of the target.
  for (int i = 1; i < 24; ++i) driver->ApplyPlugins(STEP);
  EXPECT_GT(cam->transform().position().x, 0.99f);
  // Following changes x and y; the camera must keep its depth of -10.
  EXPECT_FLOAT_EQ(cam->transform().position().z, -10);
  // And through the frame loop: the camera ends up on the target.
  player->transform().SetPosition(eng::Vec2{3, -2});
  engine.RunSeconds(2);
  EXPECT_NEAR(cam->transform().position().x, 3, 1e-3f);
  EXPECT_NEAR(cam->transform().position().y, -2, 1e-3f);
}

TEST_F(CameraRig, RemovedAndDestroyedTargetsAreDropped) {
  Build();
  eng::GameObject* player = Target("Player", {0, 0});
  eng::GameObject* a = Target("EnemyA", {4, 0});
  eng::GameObject* b = Target("EnemyB", {0, 6});
  targets->SetTarget(player, true);
  targets->SetTarget(a, false);
  targets->SetTarget(b, false);
  targets->RemoveTarget(a);
  // This target is destroyed without being removed first; the driver's next pass has to drop it
  // from the list.
  engine.DestroyImmediate(b);
  driver->ApplyPlugins(STEP);
  EXPECT_EQ(targets->GetTargets().size(), 1u);
  EXPECT_EQ(targets->GetAlternateTargets().size(), 1u);
  // The two enemies no longer count, so the point is the player's own position.
  EXPECT_EQ(targets->targetPosition, (eng::Vec3{0, 0, 0}));
  // With nothing left the target point keeps its last value.
  player->transform().SetPosition(eng::Vec2{5, 5});
  driver->ApplyPlugins(STEP);
  engine.DestroyImmediate(player);
  driver->ApplyPlugins(STEP);
  EXPECT_TRUE(targets->GetTargets().empty());
  EXPECT_EQ(targets->targetPosition, (eng::Vec3{5, 5, 0}));
}

TEST_F(CameraRig, PunchRisesToItsIntensityAtHalfTimeAndReturnsToRest) {
  Build();
  punch->Punch(10);
  EXPECT_TRUE(punch->IsShaking());
  const float halfStep = 0.015f;  // lands exactly on half time
  // Ten steps of 0.015 s make 0.15 s, half of the 0.3 s that one punch lasts.
  for (int i = 0; i < 10; ++i) driver->ApplyPlugins(halfStep);
  EXPECT_NEAR(driver->GetInfo().rotation, 10, 1e-3f);  // at 0.15 s
  EXPECT_NEAR(cam->transform().localRotation(), 10, 1e-3f);
  for (int i = 0; i < 10; ++i) driver->ApplyPlugins(halfStep);
  EXPECT_NEAR(driver->GetInfo().rotation, 0, 1e-3f);  // at 0.3 s
  driver->ApplyPlugins(STEP);                         // uses up what float rounding left over
  driver->ApplyPlugins(STEP);
  EXPECT_FALSE(punch->IsShaking());
  EXPECT_FLOAT_EQ(cam->transform().localRotation(), 0);
  // Stacking: a second punch 0.1 s in makes the total 0.5 s.
  punch->Punch(10);
  for (int i = 0; i < 5; ++i) driver->ApplyPlugins(STEP);
  // After five steps 0.2 s of the first punch are left, and the new one adds 0.3 s. Its intensity
  // of 4 replaces the earlier 10.
  punch->Punch(4);
  for (int i = 0; i < 19; ++i) driver->ApplyPlugins(STEP);
  EXPECT_TRUE(punch->IsShaking());
  // The 19 steps use 0.38 s of the 0.5 s and leave 0.12 s. The share left is 0.24, which gives 1 -
  // 0.52 = 0.48 and a rotation of 4 * 0.48 = 1.92.
  EXPECT_NEAR(driver->GetInfo().rotation, 4 * (1 - std::fabs((0.12f / 0.5f - 0.5f) * 2)),
              1e-3f);  // 0.12 s left
  // Eight steps are 0.16 s, more than the 0.12 s left, so the punch ends and the rotation is
  // exactly 0.
  for (int i = 0; i < 8; ++i) driver->ApplyPlugins(STEP);
  EXPECT_FALSE(punch->IsShaking());
  EXPECT_FLOAT_EQ(driver->GetInfo().rotation, 0);
}

TEST_F(CameraRig, ShakeFadesToRest) {
  Build();
  shake->Shake();  // one shake: the only step scales by the 0 s left
  driver->ApplyPlugins(STEP);
  EXPECT_NEAR(driver->GetInfo().offsetPostMover.length(), 0, 1e-6f);
  shake->Shake();
  // Two shakes add up, so time is left after the first step and a tiny offset may remain; the two
  // steps after it bring the camera to rest.
  shake->Shake();
  driver->ApplyPlugins(STEP);
  EXPECT_LE(driver->GetInfo().offsetPostMover.length(), 0.0004f + 1e-6f);
  driver->ApplyPlugins(STEP);
  driver->ApplyPlugins(STEP);
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(driver->GetInfo().offsetPostMover, (eng::Vec3{0, 0, 0}));
}

TEST_F(CameraRig, FitAllInZoomsOutForSpreadBeyondTheNeutralDistance) {
  Camera2DFitAllIn fit;
  Camera2DMoverStandard mover;
  Camera2DTargets provider;
  CameraInfo info;
  info.targets = &provider;
  provider.GetAlternateTargets() = {{4, 0}, {0, 4}};
  // Two empty entries make the target count agree with the two points; the points are given
  // directly, so no objects are needed.
  provider.GetTargets().resize(2);
  // The points are the square root of 32, about 5.66, apart; less the neutral 5.4, this leaves
  // about 0.26 of extra zoom.
  EXPECT_NEAR(fit.GetZoomOffset(mover, info, STEP), std::sqrt(32.0f) - 5.4f, 1e-3f);
  provider.GetAlternateTargets() = {{3, 0}, {0, 3}};
  // Now they are about 4.24 apart, below 5.4. The offset stays at 0 and does not turn negative, so
  // the camera does not zoom in.
  EXPECT_NEAR(fit.GetZoomOffset(mover, info, STEP), 0, 1e-4f);
}

TEST(Camera2DMusicShake, SilenceKeepsStillAndTheMidBandsDriveTheShake) {
  Camera2DMusicShake music;
  Camera2DMoverStandard mover;
  CameraInfo info;
  EXPECT_EQ(music.GetPositionOffsetPostMover(mover, info, STEP), (eng::Vec2{0, 0}));
  // Loud only in bands 64 .. 88: their mean is 1.
  Camera2DMusicShake::SetSpectrumSource([](std::span<float, 256> bands) {
    for (int i = 64; i <= 88; ++i) bands[static_cast<size_t>(i)] = 1;
  });
  // Makes the plugin read the bands from the source; the average below is taken from what it read.
  music.GetPositionOffsetPostMover(mover, info, STEP);
  // The centre 0.3 and the width 0.1 are shares of the 256 bands: about band 77 and about 25
  // bands, which is the loud block set above.
  EXPECT_FLOAT_EQ(music.GetAvarageFrequency(0.3f, 0.1f), 1.0f);
  // The source is static, so it is taken out again for the tests that follow.
  Camera2DMusicShake::SetSpectrumSource(nullptr);
}

}  // namespace

// The aids beside the game camera, on the test arena from content, headless on the virtual clock: the
// player's fighter shows arrows at the edge of the view towards enemies knocked out of it, only while
// none is left in view, and each arrow turns towards its enemy as seen from the player. A picture of
// the arrows is saved under the build folder's screenshots/world/.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "BuildPaths.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/utils/MathUtils.h"
#include "game/world/camera/CameraShaderTransition.h"
#include "game/world/camera/OffScreenPointers.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

// Checks the off-screen arrows and the scene-change cover in the loaded arena. LoadArena fills the
// shared pointers and enemies fields, so it comes first in each test, before Shown reads them. The
// arrow tests then pin the fighters at chosen places, run a few frames and examine which arrows
// are active and where they stand. The cover test instead closes and reopens the cover, reading
// its state and the rendered pixels between.
struct CameraAidsScenario : test::ContentSceneFixture {
  CameraAidsScenario() : ContentSceneFixture("brumlo-camera-aids") {}

  Player* LoadArena() {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
    engine.RunSeconds(0.5f);
    Player* player = PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr;
    // Without a player the field stays null, and Shown dereferences it unchecked, so a test has to
    // assert that the arena loaded properly first.
    if (player) pointers = player->gameObject().GetComponent<OffScreenPointers>();
    enemies = eng::FindObjectsOfType<AITemplate>();
    return player;
  }
  // Keeps the order of GetPointers, which the first test relies on when it pairs arrow i with
  // enemy i.
  std::vector<OffScreenPointerGfx*> Shown() const {
    std::vector<OffScreenPointerGfx*> shown;
    for (const auto& p : pointers->GetPointers())
      if (p && p->gameObject().activeInHierarchy()) shown.push_back(p.Get());
    return shown;
  }

  OffScreenPointers* pointers = nullptr;
  std::vector<AITemplate*> enemies;
};

TEST_F(CameraAidsScenario, ArrowsPointAtEnemiesOutOfViewOnlyWhileNoneIsInView) {
  Player* player = LoadArena();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(pointers, nullptr) << "the player's fighter carries the arrows";
  ASSERT_EQ(enemies.size(), 3u);
  EXPECT_TRUE(Shown().empty()) << "everyone is in view at the start";

  struct Case {
    const char* what;
    std::vector<eng::Vec2> at;  // one place per enemy
    size_t arrows;
  } cases[] = {
      {"two knocked far out, one still in the ring", {{30, 0}, {0, 25}, {1, 0}}, 0},
      {"all three knocked far out", {{30, 0}, {0, 25}, {-30, -20}}, 3},
      {"one comes back", {{30, 0}, {0, 25}, {-1, 0}}, 0},
  };
  // Off the origin, so the aim is measurably taken from the player: towards the enemy at (0, 25)
  // the angle is about 85.4 degrees from here but 90 from the origin, well beyond the 0.5
  // tolerance.
  Pin(player->gameObject(), {-2, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (size_t i = 0; i < enemies.size(); ++i) Pin(enemies[i]->gameObject(), c.at[i]);
    engine.RunFrames(2);
    const std::vector<OffScreenPointerGfx*> shown = Shown();
    ASSERT_EQ(shown.size(), c.arrows);
    eng::Camera* camera = eng::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The orthographic size is half the view's height, hence the doubling.
    const float h = 2 * camera->orthographicSize, w = h * camera->GetAspect();
    const eng::Vec2 centre = camera->transform().position2();
    for (size_t i = 0; i < shown.size(); ++i) {
      const eng::Vec2 from = player->transform().position2();
      const eng::Vec2 to = enemies[i]->transform().position2();
      const float angle = std::atan2(to.y - from.y, to.x - from.x) * MathUtils::RAD_TO_DEG;
      ASSERT_NE(shown[i]->pointerContainer.Get(), nullptr);
      // The remainder folds whole turns away: for the enemy at (-30, -20) atan2 gives about -144.5
      // degrees, and a rotation stored as 215.5 still compares as equal.
      EXPECT_NEAR(std::remainder(shown[i]->pointerContainer->transform().rotation() - angle, 360.0f), 0, 0.5f)
          << "arrow " << i << " turns towards its enemy as seen from the player";
      // On the inset rectangle of the view: on one of its sides, inside the others.
      const eng::Vec2 p = shown[i]->transform().position2() - centre;
      // Signed distance from the inset side, which lies 2.5 units inside the view's edge: zero on
      // the side, negative within. With a view 20 high, p.y = 7.5 gives dy = 0.
      const float dx = std::fabs(p.x) - (w - 5) / 2, dy = std::fabs(p.y) - (h - 5) / 2;
      // One distance must be near zero while the other is not positive beyond the tolerance, so a
      // corner passes and a point on a side's extension fails.
      EXPECT_TRUE((std::fabs(dx) < 0.05f && dy < 0.05f) || (std::fabs(dy) < 0.05f && dx < 0.05f))
          << "arrow " << i << " at " << p.x << ", " << p.y << " of a view " << w << " x " << h;
    }
  }
}

TEST_F(CameraAidsScenario, AScreenshotOfTheArrows) {
  eng::RenderSystem render(engine,
                           eng::RenderDevice::Create(eng::RenderBackend::Software, 1280, 720, "Brumlo"),
                           eng::FrameRateSettings{-1, 0});
  Player* player = LoadArena();
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(enemies.size(), 3u);
  Pin(player->gameObject(), {0, 0});
  // Right, left and below the player, so the picture has arrows on different sides of the view.
  const eng::Vec2 out[] = {{24, 9}, {-26, -12}, {3, -19}};
  for (size_t i = 0; i < enemies.size(); ++i) Pin(enemies[i]->gameObject(), out[i]);
  engine.RunFrames(3);
  ASSERT_EQ(Shown().size(), 3u);
  const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "world";
  std::filesystem::create_directories(folder);
  const std::filesystem::path png = folder / "offscreen_pointers.png";
  ASSERT_TRUE(render.device()->SavePng(png.string()));
  std::printf("world screenshot: %s\n", png.c_str());
}

TEST_F(CameraAidsScenario, TheSceneChangeCoverShowsTheLogoOnceClosed) {
  eng::RenderSystem render(engine,
                           eng::RenderDevice::Create(eng::RenderBackend::Software, 1280, 720, "Brumlo"),
                           eng::FrameRateSettings{-1, 0});
  ASSERT_NE(LoadArena(), nullptr);
  auto* cover = eng::FindObjectOfType<CameraShaderTransitonShutterWithLogo>();
  ASSERT_NE(cover, nullptr) << "the arena's scene change cover carries the logo";
  ASSERT_NE(cover->targetCamera.Get(), nullptr);
  EXPECT_FALSE(cover->targetCamera->enabled()) << "the logo camera is off while the scene is open";
  cover->Show();
  // The checks below need the finished state, a ratio of exactly 1, so the closing must fit within
  // these 40 frames.
  engine.RunFrames(40);
  EXPECT_FLOAT_EQ(cover->ratio, 1);
  EXPECT_TRUE(cover->targetCamera->enabled());
  ASSERT_NE(cover->_logo.Get(), nullptr);
  EXPECT_FLOAT_EQ(cover->_logo->color.a, 1) << "the logo is fully shown once covered";
  // Rows count from the top, so the first sample is at mid-width, 70 rows above the centre. Both
  // are read before Hide, while the last drawn frame still has the cover closed.
  const eng::Color middle = render.device()->ReadPixel(640, 290), corner = render.device()->ReadPixel(20, 20);
  EXPECT_GT(middle.r, 0.8f) << "the logo in the middle";
  EXPECT_LT(corner.r, 0.15f) << "the cover around it";
  const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "world";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(render.device()->SavePng((folder / "logo_transition.png").string()));
  cover->Hide();
  engine.RunFrames(40);
  // Reopening must switch the logo camera off again, as it was before Show.
  EXPECT_FALSE(cover->targetCamera->enabled());
}

}  // namespace

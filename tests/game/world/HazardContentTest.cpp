/*
 * Walks the hazard template directory instead of a fixed list, so an added template is covered
 * without a change here. One copy of each goes into a single scene, a body is shot at the bomb,
 * and its blast effect is followed until the bomb is destroyed. Errors are counted over the whole
 * run, loading included.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Prefs.h"
#include "game/world/hazards/Bomb.h"
#include "game/world/hazards/Laser.h"
#include "game/world/props/MaskContainer.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The project's hazard templates load, live and (the bomb) blow up without an error in a scene that
// holds the arena's circle.
TEST(HazardContentTest, TemplatesRunHeadlessAndTheBombGoesOffFromItsClip) {
  test::TempDir prefs("brumlo-hazard-content");
  eng::Prefs::Open(prefs.Path());
  {
    // The inner block ends the engine and the content database before the preferences are closed.
    eng::Engine engine;
    eng::ContentDatabase db;
    eng::LogCapture log;
    // As in every game scene, the arena's circle at the centre (a thrown block is kept over it).
    engine.CreateObject("Arena")->AddComponent<MaskContainer>()->dist = 7;
    int loaded = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(db.root()) / "templates" / "Hazards")) {
      SCOPED_TRACE(entry.path().string());
      eng::GameObject* templ = db.LoadTemplate("templates/Hazards/" + entry.path().filename().string());
      ASSERT_NE(templ, nullptr);
      // Copies stand 30 units apart, which keeps them from crowding each other.
      eng::Instantiate(*templ, eng::Vec3{static_cast<float>(loaded) * 30, 0, 0}, 0);
      ++loaded;
    }
    EXPECT_GE(loaded, 4);
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(eng::FindObjectsOfType<Laser>().empty());

    Bomb* bomb = eng::FindObjectOfType<Bomb>();
    ASSERT_NE(bomb, nullptr);
    eng::GameObject* hitter = engine.CreateObject("Hitter");
    // From 2 units above at 20 units/s, the hitter needs at most 0.1 s to reach the bomb.
    hitter->transform().SetPosition(bomb->_thisRigidbody->position() + eng::Vec2{0, 2});
    auto* body = hitter->AddComponent<eng::Rigidbody2D>();
    hitter->AddComponent<eng::CircleCollider2D>();
    body->SetVelocity({0, -20});
    engine.RunSeconds(0.5f);
    ASSERT_TRUE(bomb->WasArmed());
    // Taken from the bomb before the blast is over, so its fate can be followed after the bomb is
    // gone.
    eng::Ref<eng::ParticleSystem> blast = bomb->_explosionEffect;
    engine.RunSeconds(2);
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->transform().parent(), nullptr) << "the blast outlives the bomb at the root";
    eng::Destroy(&bomb->gameObject());
    engine.Frame();
    EXPECT_FALSE(blast) << "and goes with it";
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
  }
  eng::Prefs::Close();
}

}  // namespace

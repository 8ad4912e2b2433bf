/*
 * Checks that a ScenePhysics object applies its gravity, layer names and isolated layers when
 * activated, and that destroying it restores gravity and the collision matrix. Those settings are
 * global, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/world/props/ScenePhysics.h"

namespace {

struct ScenePhysicsTest : ::testing::Test {
  ~ScenePhysicsTest() override {
    eng::Physics2D::ResetSettings();
    eng::LayerMask::ResetLayerNames();
  }
  ScenePhysics* Make(std::vector<std::string> names, std::vector<std::string> isolated) {
    eng::GameObject* go = engine.CreateObject("Physics");
    // Inactive while the fields are filled, since activation is what applies them.
    go->SetActive(false);
    auto* p = go->AddComponent<ScenePhysics>();
    p->gravity = {0, 0};
    p->layerNames = std::move(names);
    p->isolatedLayers = std::move(isolated);
    go->SetActive(true);
    return p;
  }
  eng::Engine engine;
  eng::LogCapture log;
};

TEST_F(ScenePhysicsTest, SetsItsPhysicsAndPutsBackWhatItFound) {
  eng::Physics2D::SetGravity({0, -5});
  eng::Physics2D::IgnoreLayerCollision(8, 3);  // ignored before: stays ignored afterwards
  // The position in the list is the layer number, so Soles at index 8 becomes layer 8.
  ScenePhysics* p = Make({"Default", "", "", "", "", "", "", "", "Soles"}, {"Soles"});
  EXPECT_EQ(eng::Physics2D::gravity(), (eng::Vec2{0, 0}));
  EXPECT_EQ(eng::LayerMask::NameToLayer("Soles"), 8);
  EXPECT_EQ(eng::Physics2D::GetLayerCollisionMask(8), 0) << "an isolated layer touches nothing";
  eng::DestroyImmediate(&p->gameObject());
  EXPECT_EQ(eng::Physics2D::gravity(), (eng::Vec2{0, -5}));
  EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(8, 3));
  // These pairs collided before the object came, so they must collide again; only 8 with 3 stays
  // ignored.
  EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(8, 0));
  EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(8, 8));
  EXPECT_EQ(eng::LayerMask::NameToLayer("Soles"), 8) << "names belong to the project";
}

TEST_F(ScenePhysicsTest, BadNamesAreReportedAndChangeNothing) {
  // One list is too long and the other names an unknown layer, which gives two errors.
  Make(std::vector<std::string>(33, ""), {"Nowhere"});
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
  EXPECT_EQ(eng::LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(eng::Physics2D::GetLayerCollisionMask(0), ~0);
}

}  // namespace

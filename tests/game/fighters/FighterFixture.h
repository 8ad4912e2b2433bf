#pragma once
// A headless arena for fighter tests: one physics step per frame, no gravity, a circular arena of
// radius ARENA_RADIUS at the origin, the death-cause hub, and builders for fighters.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/body/PushForce.h"
#include "game/framework/utils/SeededRandom.h"
#include "game/publisher/BrumloEvent.h"
#include "game/world/props/MaskContainer.h"

namespace test {

class FighterTest : public ::testing::Test {
 protected:
  static constexpr float ARENA_RADIUS = 10;
  static eng::EngineOptions Options() {
    eng::EngineOptions o;
    o.frameLength = 0.02;
    return o;
  }

  FighterTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brumlo-fighters-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    EXPECT_TRUE(eng::Prefs::Open(dir));
    EXPECT_TRUE(eng::SecurePrefs::Open(dir));  // the player's fighter reads the belt it wears
    eng::Physics2D::ResetSettings();
    eng::Physics2D::SetGravity({0, 0});
    std::array<std::string, eng::LayerMask::LAYER_COUNT> names{};
    names[0] = "Default";
    names[DANGER_LAYER] = "Danger";
    names[DEAD_LAYER] = "FloatingInWater";
    eng::LayerMask::SetLayerNames(names);
    MakeArena();
    Creature::SetActive(true);
  }
  ~FighterTest() override {
    eng::Physics2D::ResetSettings();
    eng::LayerMask::ResetLayerNames();
    eng::SecurePrefs::Close();
    eng::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  void Step(int frames = 1) { engine.RunFrames(frames); }

  // The arena mask lives in the active scene; a test that loads a scene makes a new one there.
  MaskContainer* MakeArena() {
    auto* mask = engine.CreateObject("Arena")->AddComponent<MaskContainer>();
    mask->dist = ARENA_RADIUS;
    return mask;
  }

  // A round fighter body: rigid body, circle collider, push force and a creature of type C. With
  // `activate` false it is left inactive, so children added next are found when it is created.
  template <class C = Creature, class P = PushForce>
  C* Fighter(const std::string& name, eng::Vec2 pos, const std::string& tag = "Untagged",
             bool activate = true) {
    eng::GameObject* go = engine.CreateObject(name);
    go->tag = tag;
    go->SetActive(false);
    go->transform().SetPosition(pos);
    auto* body = go->AddComponent<eng::Rigidbody2D>();
    body->SetAngularDrag(0);
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
    go->AddComponent<P>();
    C* c = go->AddComponent<C>();
    c->_danger = eng::LayerMask(1 << DANGER_LAYER);
    go->SetActive(activate);
    return c;
  }

  static constexpr int DANGER_LAYER = 9;
  static constexpr int DEAD_LAYER = 10;
  eng::Engine engine{Options()};
  eng::LogCapture log;
  std::string dir;
};

}  // namespace test

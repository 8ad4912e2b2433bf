/*
 * Checks two helpers around the camera: pointers at the edge of the view that lead to fighters
 * outside it, and a camera that copies the zoom of another. The pointer tests place fighters
 * around a fixed view, run frames and count the active pointers. The follower test compares the
 * two cameras' values after each frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/body/PushForce.h"
#include "game/world/camera/FollowCamera.h"
#include "game/world/camera/OffScreenPointers.h"

namespace {

// A 20 x 10 view centred on the origin; the player at (-2, 0).
struct PointersTest : ::testing::Test {
  PointersTest() {
    // Gravity is a global physics setting, which is why the destructor puts the settings back for
    // later tests.
    eng::Physics2D::SetGravity({0, 0});
    eng::GameObject* cam = engine.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    camera = cam->AddComponent<eng::Camera>();
    camera->orthographicSize = 5;
    camera->aspect = 2;
    templ = eng::Engine::CreateDetached("Pointer");
    // The template names itself as the part to turn, so a pointer's rotation can be read from its
    // own transform.
    templ->AddComponent<OffScreenPointerGfx>()->pointerContainer = templ.get();  // turns itself
    player = Fighter("Player", {-2, 0});
    pointers = player->gameObject().AddComponent<OffScreenPointers>();
    pointers->prefab = templ.get();
    pointers->_edgeOffset = 2;
  }
  ~PointersTest() override { eng::Physics2D::ResetSettings(); }
  // Builds a fighter while it is inactive, so that the body, collider and push force are all
  // present when the creature wakes.
  Creature* Fighter(const char* name, eng::Vec2 at) {
    eng::GameObject* go = engine.CreateObject(name);
    go->SetActive(false);
    go->transform().SetPosition(at);
    go->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
    go->AddComponent<eng::CircleCollider2D>();
    go->AddComponent<PushForce>();
    auto* c = go->AddComponent<Creature>();
    go->SetActive(true);
    return c;
  }
  // Counts active pointers only, because the list also keeps hidden ones for later use.
  int Shown() const {
    int n = 0;
    for (const auto& p : pointers->GetPointers()) n += p && p->gameObject().activeSelf();
    return n;
  }

  eng::Engine engine;
  eng::Camera* camera = nullptr;
  std::unique_ptr<eng::GameObject> templ;
  Creature* player = nullptr;
  OffScreenPointers* pointers = nullptr;
};

TEST_F(PointersTest, PointersShowOnlyWhileNoFighterIsInView) {
  Creature* right = Fighter("Right", {30, 0});
  Fighter("Edge", {10, 0});  // exactly on the view's edge: outside
  // The view spans x from -10 to 10. The fighter at 30 and the one at exactly 10 both count as
  // outside, so two pointers show.
  engine.RunFrames(2);
  ASSERT_EQ(Shown(), 2);
  // Turned towards the enemy as seen from the player, on the view inset by 2: (9, y) at the right.
  OffScreenPointerGfx* first = pointers->GetPointers()[0].Get();
  // From the player at x = -2 to the enemy at x = 30 is 32 to the right and 0 up, which makes the
  // angle 0. The factor turns radians into degrees.
  const float angle = std::atan2(0.0f, 32.0f) * 57.29578f;
  // An inset of 2 takes 1 from each side: 20 - 2 = 18 wide, so the right edge lies at 9.
  EXPECT_NEAR(first->transform().position2().x, 9.0f, 1e-4f);
  EXPECT_NEAR(first->pointerContainer->transform().rotation(), angle, 1e-4f);

  Creature* inside = Fighter("Inside", {3, 1});
  engine.RunFrames(2);
  EXPECT_EQ(Shown(), 0) << "one in view: no pointer";
  inside->Die();
  engine.RunFrames(2);
  EXPECT_EQ(Shown(), 2) << "a dead fighter is ignored";
  eng::Destroy(&right->gameObject());
  engine.RunFrames(2);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(pointers->GetPointers().size(), 2u) << "never shrinks";

  // Copied first, since the component's own list goes away with it; the references then show
  // whether the pointers were destroyed too.
  std::vector<eng::Ref<OffScreenPointerGfx>> made = pointers->GetPointers();
  eng::Destroy(pointers);
  engine.Frame();
  for (const auto& p : made) EXPECT_FALSE(p) << "destroyed with the component";
}

TEST(CameraAidsTest, FollowCameraKeepsZoomAndOptionallyDepth) {
  eng::Engine engine;
  auto* lead = engine.CreateObject("Lead")->AddComponent<eng::Camera>();
  lead->orthographicSize = 8;
  lead->depth = 3;
  eng::GameObject* go = engine.CreateObject("Follower");
  auto* own = go->AddComponent<eng::Camera>();
  auto* follow = go->AddComponent<FollowCamera>();
  follow->cameraToFollow = lead;
  follow->orthographicSizeScale = 0.5f;
  engine.Frame();
  // The lead's size 8 times the scale 0.5.
  EXPECT_EQ(own->orthographicSize, 4.0f);
  // Depth stays the follower's own until matching is switched on below; the lead's is 3.
  EXPECT_EQ(own->depth, 0.0f);
  follow->_matchDepth = true;
  engine.Frame();
  EXPECT_EQ(own->depth, 3.0f);
}

}  // namespace

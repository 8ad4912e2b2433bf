/*
 * Checks which collider pairs may touch, as decided by the layer matrix, an object's layer and
 * ignored pairs, and how layer names turn into masks. The collision tests drop a ball onto a floor
 * and judge by its height after a second, with a probe where the hooks matter. The matrix and the
 * names are static state, so a test needs a reset before it can rely on them.
 */
#include "PhysicsFixture.h"

using eng::LayerMask;
using eng::Physics2D;
using eng::Rigidbody2D;
using eng::Vec2;
using Lines = std::vector<std::string>;

namespace {

constexpr int BALLS = 8, FLOORS = 9;

class FilterTest : public test::PhysicsTest {
 protected:
  // A ball dropped onto a floor; true when it lands on it within a second.
  bool Lands(Rigidbody2D* ball) {
    Step(50);
    // A ball resting on the floor has its centre at 0.5 + 0.5 = 1, while one falling freely from 2
    // for a second is near -2.9, so 0.4 separates the two.
    return ball->position().y > 0.4f;
  }
  Rigidbody2D* Drop(int ballLayer, int floorLayer) {
    Wall("floor", {0, 0}, {10, 1})->gameObject().SetLayer(floorLayer);
    Rigidbody2D* ball = Ball("ball", {0, 2});
    ball->gameObject().SetLayer(ballLayer);
    return ball;
  }
  test::ProbeLines probes;
};

TEST_F(FilterTest, TheLayerMatrixDecidesWhoCollides) {
  struct Case {
    const char* name;
    bool ignore, restore;
    bool lands;
  } cases[] = {
      {"collide by default", false, false, true},
      {"ignored pair", true, false, false},
      {"ignored, then collides again", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The matrix outlives the objects of a row, so an ignored pair would otherwise carry over into
    // the next one.
    Physics2D::ResetSettings();
    if (c.ignore) Physics2D::IgnoreLayerCollision(FLOORS, BALLS);
    // The layers are named in the opposite order to the ignore above, so this row also checks that
    // a pair has no direction.
    if (c.restore) Physics2D::IgnoreLayerCollision(BALLS, FLOORS, false);
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(BALLS, FLOORS), c.ignore && !c.restore);
    EXPECT_EQ(Lands(Drop(BALLS, FLOORS)), c.lands);
    for (auto* n : {"floor", "ball"}) eng::DestroyImmediate(eng::GameObject::Find(n));
  }
  EXPECT_FALSE(LayerMask(Physics2D::GetLayerCollisionMask(BALLS)).Contains(32));
  eng::LogCapture log;
  // Layers run from 0 to 31; a number outside that range is reported as one error.
  Physics2D::IgnoreLayerCollision(32, 0);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

TEST_F(FilterTest, ALayerChangeAtRunTimeRefilters) {
  Physics2D::IgnoreLayerCollision(BALLS, FLOORS);
  Rigidbody2D* ball = Drop(0, FLOORS);
  test::Probe(ball->gameObject(), "b");
  ASSERT_TRUE(Lands(ball));
  EXPECT_EQ(probes.Take(), (Lines{"b enter floor"}));

  ball->gameObject().SetLayer(BALLS);
  Step();
  EXPECT_EQ(probes.Take(), (Lines{"b exit floor"})) << "the contact ends at the next step";
  Step(40);
  EXPECT_LT(ball->position().y, 0) << "it falls through";

  // Back on a colliding layer while overlapping: the contact forms again.
  ball->SetPosition({0, 0.9f});
  // Contact starts at y = 1, so the ball at 0.9 overlaps the floor by 0.1. The speed gathered in
  // the fall is cleared, or it would carry the ball further down.
  ball->SetVelocity({0, 0});
  ball->gameObject().SetLayer(0);
  Step(3);
  EXPECT_EQ(probes.Take(), (Lines{"b enter floor"}));
}

TEST_F(FilterTest, IgnoredColliderPairsNeverTouch) {
  Rigidbody2D* ball = Drop(0, 0);
  auto* floor = eng::GameObject::Find("floor")->GetComponent<eng::Collider2D>();
  auto* col = ball->GetComponent<eng::Collider2D>();
  Physics2D::IgnoreCollision(col, floor);
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(floor, col));
  EXPECT_FALSE(Lands(ball));

  // The floor reaches from x = -5 to 5, so this ball lands on the same collider, clear of the
  // first ball.
  Rigidbody2D* other = Ball("other", {3, 2});
  EXPECT_TRUE(Lands(other)) << "only that pair is ignored";
  Physics2D::IgnoreCollision(col, floor, false);
  EXPECT_FALSE(Physics2D::GetIgnoreCollision(floor, col));
  ball->SetPosition({0, 2});
  ball->SetVelocity({0, 0});
  EXPECT_TRUE(Lands(ball));
}

TEST(LayerMaskTest, NamesAndMasks) {
  // This test has no fixture to restore the names, so it resets them itself at both ends.
  LayerMask::ResetLayerNames();
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  EXPECT_EQ(LayerMask::NameToLayer("Danger"), -1);
  EXPECT_EQ(LayerMask::LayerToName(32), "");

  std::array<std::string, 32> names{};
  names[0] = "Default";
  names[8] = "Danger";
  names[9] = "FloatingInWater";
  ASSERT_TRUE(LayerMask::SetLayerNames(names));
  EXPECT_EQ(LayerMask::NameToLayer("FloatingInWater"), 9);
  EXPECT_EQ(LayerMask::GetMask({"Danger", "FloatingInWater"}), (1 << 8) | (1 << 9));
  EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Danger"})).Contains(8));
  {
    eng::LogCapture log;
    // An unknown name adds no bit and logs a warning; the known ones still count.
    EXPECT_EQ(LayerMask::GetMask({"Nope", "Danger"}), 1 << 8);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
  }
  names[10] = "Danger";
  {
    eng::LogCapture log;
    // Layers 8 and 10 would share a name and a lookup could not tell them apart, so the whole set
    // is refused.
    EXPECT_FALSE(LayerMask::SetLayerNames(names));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
  }
  EXPECT_EQ(LayerMask::NameToLayer("Danger"), 8) << "a refused set changes nothing";
  EXPECT_TRUE(LayerMask(-1).Contains(31));
  LayerMask::ResetLayerNames();
}

}  // namespace

/*
 * Runs small physics scenes in the fixture's world and checks how colliders, materials and joints
 * behave there. A test builds its objects with Object, Ball or Wall, sets their properties, then
 * either asks Physics2D::OverlapPoint what lies at a point or advances the world with Step and
 * reads positions and velocities back. Simulated results are compared with some slack. The tests
 * that loop over cases destroy their objects at the end of a pass, because the passes share one
 * world and leftovers would disturb the next one.
 */
#include "PhysicsFixture.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"

using eng::Physics2D;
using eng::Rigidbody2D;
using eng::Vec2;

namespace {

class ShapeTest : public test::PhysicsTest {
 protected:
  // Places n corners on a circle around the origin, starting at (radius, 0) and turning by 360 / n
  // degrees per corner, negative for clockwise; 24 corners are 15 degrees apart. The first corner
  // is not repeated at the end, so joining the last to the first is left to SetClosed.
  std::vector<Vec2> Ring(float radius, int n, bool clockwise) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) {
      float a = (clockwise ? -360.0f : 360.0f) * static_cast<float>(i) / static_cast<float>(n);
      p.push_back(Vec2{radius, 0}.Rotated(a));
    }
    return p;
  }
};

TEST_F(ShapeTest, AClosedRingWoundClockwiseKeepsBodiesInside) {
  for (bool clockwise : {true, false}) {
    SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
    auto* ring = Object("ring", {0, 0})->AddComponent<eng::EdgeCollider2D>();
    ring->SetPoints(Ring(5, 24, clockwise));
    ring->SetClosed(true);
    Rigidbody2D* ball = Ball("ball", {0, 0});
    ball->SetGravityScale(0);
    ball->SetVelocity({20, 7});
    // The maximum over the whole run, not the final position, so that a ball which leaves the ring
    // for even one step is noticed.
    float farthest = 0;
    for (int i = 0; i < 100; ++i) {
      Step();
      farthest = std::max(farthest, ball->position().length());
    }
    if (clockwise)
      EXPECT_LT(farthest, 5) << "kept inside";
    else
      EXPECT_GT(farthest, 10) << "the ring only stops bodies from outside";
    eng::DestroyImmediate(&ring->gameObject());
    eng::DestroyImmediate(&ball->gameObject());
  }
}

TEST_F(ShapeTest, PolygonsOfAnyShapeAndDegenerateShapes) {
  // An L: the notch at the top right is outside.
  auto* l = Object("L", {0, 0})->AddComponent<eng::PolygonCollider2D>();
  // The lower bar fills y 0 to 1 and the upright x 0 to 1, which makes the outline concave. The
  // point (1.5, 1.5) lies within the 2 by 2 bounding box but in neither bar.
  l->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), l);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), l);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);

  auto* round = Object("round", {10, 0})->AddComponent<eng::PolygonCollider2D>();
  std::vector<Vec2> twelve;
  for (int i = 11; i >= 0; --i) twelve.push_back(Vec2{1, 0}.Rotated(30.0f * static_cast<float>(i)));
  round->SetPoints(twelve);  // clockwise, more corners than one physics polygon takes
  EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0}), round);
  // Relative to the centre this is (0.95, 0.26), about 0.985 away at 15 degrees. The flat side
  // there is only cos(15) = 0.966 away, so the point is inside the circle through the corners but
  // outside the polygon.
  EXPECT_EQ(Physics2D::OverlapPoint({10.95f, 0.26f}), nullptr) << "between two corners";

  eng::LogCapture log;
  auto* flat = Object("flat", {0, 5})->AddComponent<eng::PolygonCollider2D>();
  // Three corners on one line enclose no area, and neither does the circle of radius 0 below. Both
  // components stay on their objects but out of the world, and the log names the collider type and
  // the object.
  flat->SetPoints({{0, 0}, {1, 0}, {2, 0}});
  auto* dot = Object("dot", {0, 8})->AddComponent<eng::CircleCollider2D>();
  dot->SetRadius(0);
  EXPECT_FALSE(flat->isInWorld());
  EXPECT_FALSE(dot->isInWorld());
  EXPECT_TRUE(log.ContainsPart("PolygonCollider2D on flat"));
  EXPECT_TRUE(log.ContainsPart("CircleCollider2D on dot"));
  // The world must still step while such colliders exist.
  Step();
}

TEST_F(ShapeTest, ChildCollidersFollowTheirOffsetScaleAndPose) {
  Rigidbody2D* body = Ball("body", {0, 0}, 0.5f, eng::RigidbodyType2D::Kinematic);
  eng::GameObject* arm = Object("arm", {2, 0});
  arm->transform().SetParent(&body->transform());
  arm->transform().SetLocalScale({2, 2});
  auto* box = arm->AddComponent<eng::BoxCollider2D>();
  // The arm's scale of 2 turns the offset into 1 and the box into 2 by 2, so its centre is at x =
  // 2 + 1 = 3. That puts 3.9 just inside and 1.9 just outside.
  box->SetOffset({0.5f, 0});  // scaled too: the box spans 2..4 in x
  EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 0.9f}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({1.9f, 0}), nullptr);

  arm->transform().SetLocalPosition(Vec2{0, 3});  // moved on the body by code
  // Turning by 90 degrees takes the arm's (0, 3) to (-3, 0) and the scaled offset (1, 0) to (0,
  // 1). The box is then centred on (-3, 1) and spans y 0 to 2, which is why y = 1.9 still hits.
  body->SetRotation(90);                          // and the body turned
  Step();
  // The arm now sits at (-3, 0) in the world, its box reaching from x -4 to -2... turned by 90.
  EXPECT_EQ(Physics2D::OverlapPoint({-3, 1.9f}), box);
  // The first hit point must be empty now, or the box would have stayed behind at its old pose.
  EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 0.9f}), nullptr);
}

TEST_F(ShapeTest, MaterialsGiveFrictionAndBounciness) {
  eng::PhysicsMaterial2D bouncy;
  bouncy.bounciness = 1;
  bouncy.friction = 0;
  auto* floor = Wall("floor", {0, 0}, {10, 1});
  Rigidbody2D* ball = Ball("ball", {0, 3});
  ball->GetComponent<eng::Collider2D>()->SetSharedMaterial(&bouncy);
  floor->SetSharedMaterial(&bouncy);
  EXPECT_FLOAT_EQ(floor->friction(), 0);
  float peakAfterBounce = 0;
  bool bounced = false;
  for (int i = 0; i < 150; ++i) {
    Step();
    // Heights count only once the ball has moved upwards. Otherwise its start at y = 3 would
    // already satisfy the check without any bounce.
    if (ball->velocity().y > 0) bounced = true;
    if (bounced) peakAfterBounce = std::max(peakAfterBounce, ball->position().y);
  }
  EXPECT_GT(peakAfterBounce, 2.7f) << "a full bounce comes back near its height";
}

TEST_F(ShapeTest, ADistanceJointLimitsOnlyTheMaximumAndGoesWithItsBody) {
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* a = Ball("a", {0, 0});
  Rigidbody2D* b = Ball("b", {6, 0});
  auto* joint = a->gameObject().AddComponent<eng::DistanceJoint2D>();
  joint->connectedBody = b;
  joint->maxDistanceOnly = true;
  joint->enableCollision = true;
  test::ProbeLines probes;
  test::Probe(a->gameObject(), "a");

  b->SetVelocity({10, 0});
  Step(20);
  // No distance was assigned above: 6 is the gap between the two start positions.
  EXPECT_NEAR(joint->distance, 6, 1e-4f) << "measured when built";
  EXPECT_LE(Vec2::Distance(a->position(), b->position()), 6.05f);
  EXPECT_GT(a->position().x, 0.5f) << "the joint drags a along";

  a->SetVelocity({0, 0});
  b->SetVelocity({-20, 0});
  Step(40);
  EXPECT_LT(Vec2::Distance(a->position(), b->position()), 5) << "closer is allowed";
  // The probe on a records contacts, and enableCollision is what lets two joined bodies have one.
  EXPECT_FALSE(probes.lines.empty()) << "the joined bodies collide";

  eng::DestroyImmediate(&b->gameObject());
  Step();
  EXPECT_FALSE(joint->isBuilt()) << "no joint to the world point in its place";
  // A known start for the last check: a has to get beyond x = 10, farther than the old limit of 6,
  // which it could not do if the joint still tied it to the origin of the gap.
  a->SetPosition({0, 0});
  a->SetVelocity({30, 0});
  Step(20);
  EXPECT_GT(a->position().x, 10);
}

}  // namespace

// Two equal balls meet head on without gravity: the bounce of their contact is the mix of their
// materials, read from the one that moved after the hit.
TEST_F(ShapeTest, AContactBouncesByTheMixOfItsMaterials) {
  eng::PhysicsMaterial2D plain, bouncy, family, halfFamily;
  bouncy.bounciness = 1;
  family.bounciness = 1;
  family.bounceCombine = eng::BounceCombine::Multiply;
  halfFamily.bounciness = 0.5f;
  halfFamily.bounceCombine = eng::BounceCombine::Multiply;
  struct Case {
    const char* what;
    eng::PhysicsMaterial2D* a;
    eng::PhysicsMaterial2D* b;
    float bounce;
  };
  // One multiplying side is enough to make the mix a product: 1 with no material gives 1 * 0 = 0,
  // where the larger value would be 1. Likewise 1 and 0.5 give 0.5 and not 1.
  const Case cases[] = {
      {"no materials", nullptr, nullptr, 0},
      {"the larger of two plain ones", &plain, &bouncy, 1},
      {"a multiplying one against none", &family, nullptr, 0},
      {"a multiplying one against a plain bouncy one", &family, &bouncy, 1},
      {"two multiplying ones", &family, &halfFamily, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rigidbody2D* left = Ball("left", {-2, 0});
    Rigidbody2D* right = Ball("right", {2, 0});
    eng::Collider2D* a = left->GetComponent<eng::Collider2D>();
    eng::Collider2D* b = right->GetComponent<eng::Collider2D>();
    a->SetSharedMaterial(c.a);
    b->SetSharedMaterial(c.b);
    // The computed mix is checked first, so a failure here points to the rule and a failure
    // further down to the simulated contact.
    EXPECT_FLOAT_EQ(eng::PhysicsMaterial2D::MixBounciness(*a, *b), c.bounce);
    for (Rigidbody2D* body : {left, right}) body->SetGravityScale(0);
    left->SetVelocity({10, 0});
    for (int i = 0; i < 50; ++i) Step();
    // Momentum is kept: the left ball keeps (1 - e) / 2 of the speed, the right one takes (1 + e) / 2.
    EXPECT_NEAR(right->velocity().x - left->velocity().x, 10 * c.bounce, 0.3f);
    eng::DestroyImmediate(&left->gameObject());
    eng::DestroyImmediate(&right->gameObject());
    Step();
  }
}

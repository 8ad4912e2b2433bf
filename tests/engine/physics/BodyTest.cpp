/*
 * Drives rigid bodies through the public API and compares their velocity, pose, mass and collider
 * attachment with values worked out by hand for steps of 0.02 s. Tests build a body, change it or
 * its transform, run whole steps and read the state back. Timing is what they watch: impulses and
 * pose setters act at once, while forces, MovePosition and edits to the transform reach the body
 * with the next step.
 */
#include "PhysicsFixture.h"

using eng::ForceMode2D;
using eng::Physics2D;
using eng::Rigidbody2D;
using eng::RigidbodyType2D;
using eng::Vec2;

namespace {

class BodyTest : public test::PhysicsTest {
 protected:
  // A ball that feels no gravity, drag or spin damping.
  Rigidbody2D* FreeBall(Vec2 pos = {0, 0}, float mass = 1) {
    Rigidbody2D* rb = Ball("ball", pos);
    rb->SetGravityScale(0);
    rb->SetAngularDrag(0);
    rb->SetMass(mass);
    return rb;
  }
};

TEST_F(BodyTest, ForcesAddUpUntilTheNextStepAndAreThenCleared) {
  Rigidbody2D* rb = FreeBall({0, 0}, 2);
  rb->AddForce({10, 0});
  rb->AddForce({10, 0});
  EXPECT_EQ(rb->velocity(), Vec2(0, 0)) << "a force waits for the step";
  Step();
  // Both pushes act together for one step: a force of 20 on mass 2 for 0.02 s gives 0.2. If forces
  // lasted, the second step would raise it to 0.4.
  EXPECT_NEAR(rb->velocity().x, 20.0f / 2 * 0.02f, 1e-5f);
  Step();
  EXPECT_NEAR(rb->velocity().x, 0.2f, 1e-5f) << "the step cleared the forces";

  // An impulse is divided by the mass but not spread over time: 2 / 2 adds 1 to the 0.2 already
  // there.
  rb->AddForce({2, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().x, 1.2f, 1e-5f) << "an impulse changes the velocity at once";
  rb->AddTorque(1);
  rb->AddTorque(1);
  Step();
  const float spin = rb->angularVelocity();
  EXPECT_GT(spin, 0);
  Step();
  EXPECT_FLOAT_EQ(rb->angularVelocity(), spin);
}

TEST_F(BodyTest, ForcesFromFramesWithoutAStepAddUp) {
  eng::Engine sixty;  // 1/60 s frames: some frames have no physics step
  auto* go = sixty.CreateObject("ball");
  auto* rb = go->AddComponent<Rigidbody2D>();
  go->AddComponent<eng::CircleCollider2D>();
  rb->SetGravityScale(0);
  int pushes = 0;
  // The first frame is shorter than a step, so its push must stay pending until a later frame
  // steps; losing it would give 0.10 instead of 0.12. The 1e-6 margin absorbs rounding in the
  // summed time.
  while (eng::Time::fixedTime() < 0.1 - 1e-6) {  // five steps, six frames
    rb->AddForce({1, 0});
    ++pushes;
    sixty.Frame();
  }
  EXPECT_EQ(pushes, 6);
  EXPECT_NEAR(rb->velocity().x, 6 * 0.02f, 1e-5f) << "every push counted once";
}

TEST_F(BodyTest, AnglesAreDegreesAtTheApi) {
  Rigidbody2D* rb = FreeBall();
  rb->SetAngularVelocity(90);
  EXPECT_FLOAT_EQ(rb->angularVelocity(), 90);
  // 90 degrees per second for 10 * 0.02 s makes 18 degrees.
  Step(10);
  EXPECT_NEAR(rb->rotation(), 18, 1e-3f);
  EXPECT_NEAR(rb->transform().rotation(), 18, 1e-3f);

  rb->SetAngularVelocity(0);
  rb->SetRotation(45);
  EXPECT_FLOAT_EQ(rb->transform().rotation(), 45);
  rb->transform().SetRotation(-30);  // moved by code: carried to the body before the next step
  Step();
  EXPECT_NEAR(rb->rotation(), -30, 1e-3f);
}

TEST_F(BodyTest, TransformAndBodyStayInStepBothWays) {
  Rigidbody2D* rb = Ball("faller", {0, 10});
  Step(10);
  EXPECT_LT(rb->position().y, 10);
  EXPECT_EQ(rb->transform().position2(), rb->position()) << "the step writes the pose back";
  EXPECT_FLOAT_EQ(rb->velocity().y, -9.81f * 0.2f);

  // With the old speed cleared, the next step's fall is known: the velocity is updated first, to
  // -0.1962, and then moves the body by -0.1962 * 0.02, about -0.0039.
  rb->SetVelocity({0, 0});
  rb->Sleep();
  rb->transform().SetPosition(Vec2{3, 4});
  Step();
  EXPECT_TRUE(rb->isAwake()) << "a teleport wakes the body";
  EXPECT_NEAR(rb->position().x, 3, 1e-5f);
  EXPECT_NEAR(rb->position().y, 4 - 9.81f * 0.02f * 0.02f, 1e-4f);

  rb->SetPosition({-2, 1});
  EXPECT_EQ(rb->transform().position2(), Vec2(-2, 1)) << "the setter moves the transform at once";
}

TEST_F(BodyTest, BodyUnderAMovedParentFollowsIt) {
  eng::GameObject* parent = Object("parent", {0, 0});
  Rigidbody2D* rb = Ball("child", {1, 0});
  rb->SetGravityScale(0);
  rb->transform().SetParent(&parent->transform());
  Step();
  // Only the parent moves here; the child's offset of (1, 0) must carry its body to (6, 5).
  parent->transform().SetPosition(Vec2{5, 5});
  Step();
  EXPECT_NEAR(rb->position().x, 6, 1e-4f);
  EXPECT_NEAR(rb->position().y, 5, 1e-4f);
}

TEST_F(BodyTest, ASwitchedOffBodyStaysWhereTheTransformPutsIt) {
  Rigidbody2D* rb = Ball("held", {0, 0});
  rb->SetVelocity({1, 0});
  rb->SetSimulated(false);
  Step(5);
  EXPECT_EQ(rb->transform().position2(), Vec2(0, 0)) << "no gravity, no motion";
  rb->transform().SetPosition(Vec2{2, 2});
  Step();
  EXPECT_EQ(rb->transform().position2(), Vec2(2, 2));
  // The velocity set before switching off was kept but not used, so one step now adds 1 * 0.02 to
  // the new x of 2.
  rb->SetSimulated(true);
  Step();
  EXPECT_NEAR(rb->position().x, 2 + 0.02f, 1e-4f) << "it continues from the transform with its velocity";
  EXPECT_LT(rb->position().y, 2);
}

TEST_F(BodyTest, MassIsTheBodysWhateverItsColliders) {
  Rigidbody2D* big = FreeBall({0, 0}, 4);
  // The radius changes the inertia to 0.5 * 4 * 9 = 18 but must leave the mass at 4, so an impulse
  // of 4 gives a speed of 1.
  big->GetComponent<eng::CircleCollider2D>()->SetRadius(3);
  EXPECT_FLOAT_EQ(big->mass(), 4);
  big->AddForce({4, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(big->velocity().x, 1, 1e-5f);
  EXPECT_NEAR(big->inertia(), 0.5f * 4 * 3 * 3, 1e-3f) << "inertia from the shape at the body's mass";

  big->GetComponent<eng::CircleCollider2D>()->SetOffset({1, 0});
  EXPECT_NEAR(big->centerOfMass().x, 1, 1e-5f);
  // An explicit centre replaces the one derived from the collider's offset. No step has run since
  // the impulse, so the body is still at the origin and local and world centres agree.
  big->SetCenterOfMass({0, -1});
  EXPECT_EQ(big->centerOfMass(), Vec2(0, -1));
  EXPECT_NEAR(big->worldCenterOfMass().y, -1, 1e-5f);
  EXPECT_FLOAT_EQ(big->mass(), 4);

  eng::LogCapture log;
  big->SetMass(0);
  EXPECT_FLOAT_EQ(big->mass(), 4);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
}

TEST_F(BodyTest, GravityChangesAtRunTimeAndCarriesIntoNewWorlds) {
  Rigidbody2D* rb = Ball("ball", {0, 0});
  Physics2D::SetGravity({0, -20});
  Step();
  EXPECT_NEAR(rb->velocity().y, -0.4f, 1e-5f);
  {
    // Gravity is a global setting, so an engine created after the change starts with it: -20 *
    // 0.02 = -0.4.
    eng::Engine other(test::OneStepFrames());
    auto* go = other.CreateObject("ball");
    auto* rb2 = go->AddComponent<Rigidbody2D>();
    go->AddComponent<eng::CircleCollider2D>();
    other.Frame();
    EXPECT_NEAR(rb2->velocity().y, -0.4f, 1e-5f);
  }
  rb->SetGravityScale(-0.5f);
  Step();
  EXPECT_NEAR(rb->velocity().y, -0.4f + 0.2f, 1e-5f);
}

TEST_F(BodyTest, MovePositionArrivesInOneStepAndKeepsTheVelocity) {
  Rigidbody2D* rb = Ball("mover", {0, 0}, 0.5f, RigidbodyType2D::Kinematic);
  rb->MovePosition({1, 0.5f});
  EXPECT_EQ(rb->position(), Vec2(0, 0));
  Step();
  EXPECT_NEAR(rb->position().x, 1, 1e-4f);
  EXPECT_NEAR(rb->position().y, 0.5f, 1e-4f);
  EXPECT_EQ(rb->velocity(), Vec2(0, 0));
  // One step uses up the move; a second must not carry the body past its target.
  Step();
  EXPECT_NEAR(rb->position().x, 1, 1e-4f);
}

TEST_F(BodyTest, CollidersSitOnTheNearestBodyOrAStaticOne) {
  eng::GameObject* root = Object("root", {0, 0});
  eng::GameObject* child = Object("child", {0, 0});
  child->transform().SetParent(&root->transform());
  auto* col = child->AddComponent<eng::CircleCollider2D>();
  // A collider with no body above it is still in the world, on a static body. Adding, disabling or
  // destroying a Rigidbody2D on the parent moves it between the two at once, without a step.
  EXPECT_EQ(col->attachedRigidbody(), nullptr);
  EXPECT_TRUE(col->isInWorld());

  auto* rb = root->AddComponent<Rigidbody2D>();
  EXPECT_EQ(col->attachedRigidbody(), rb) << "a body added above takes the collider";
  rb->SetEnabled(false);
  EXPECT_EQ(col->attachedRigidbody(), nullptr) << "back on a static body";
  EXPECT_TRUE(col->isInWorld());
  rb->SetEnabled(true);
  Step(5);
  EXPECT_LT(child->transform().position().y, 0) << "the collider falls with its body";
  eng::DestroyImmediate(rb);
  EXPECT_EQ(col->attachedRigidbody(), nullptr);
  EXPECT_TRUE(col->isInWorld());
}

}  // namespace

/*
 * Checks when contact and trigger hooks run, in which order, on which objects and with what data.
 * Tests attach probes that append text lines, step until lines appear, then take and compare them,
 * which also empties the list for the next phase. Hooks run after a step has written its poses.
 * Contacts ended by disabling are reported at the next step, while those ended by destroying a
 * collider are dropped.
 */
#include "PhysicsFixture.h"

using eng::Collider2D;
using eng::Collision2D;
using eng::Rigidbody2D;
using eng::Vec2;
using test::Probe;
using Lines = std::vector<std::string>;

namespace {

class ContactTest : public test::PhysicsTest {
 protected:
  // Steps until `done` holds; fails after `limit` steps.
  template <class F>
  void StepUntil(F done, int limit = 200) {
    // The condition is tested before each step, so one that already holds runs no step.
    // ASSERT_TRUE only leaves this helper; the calling test goes on after a failure.
    for (int i = 0; i < limit && !done(); ++i) Step();
    ASSERT_TRUE(done()) << "nothing happened in " << limit << " steps";
  }
  // Destroyed before the engine in the base class, so a probe hook raised during engine teardown
  // finds no list to write to.
  test::ProbeLines probes;
};

// Logs the frame phases around the contact hooks.
class PhaseProbe : public eng::Component {
  ENG_TYPE(PhaseProbe, eng::Component)
 public:
  std::vector<std::string>* out = nullptr;
  bool seenPose = false;
  void OnPhysicsStep() override {
    if (out) out->push_back("step hook");
  }
  void OnCollisionEnter(const Collision2D& c) override {
    // A second enter straight after the first is skipped, so two contacts found together log one
    // line and start one routine.
    if (!out || (!out->empty() && out->back() == "enter")) return;
    out->push_back("enter");
    Rigidbody2D* own = c.otherRigidbody();
    seenPose = own && own->transform().position2() == own->position();
    StartRoutine(AfterStep());
  }
  eng::Routine AfterStep() {
    // Resumes after the contact hooks of the same step, which gives the order "step hook",
    // "enter", "after step".
    co_await eng::WaitPhysicsStep();
    if (out) out->push_back("after step");
  }
};

TEST_F(ContactTest, CollisionsReachBothSidesAfterTheStepWithPointsAndNormal) {
  Collider2D* floor = Wall("floor", {0, 0}, {10, 1});
  Rigidbody2D* ball = Ball("ball", {0, 1.5f});
  Probe(ball->gameObject(), "b");
  Probe(floor->gameObject(), "f");
  std::vector<std::string> phases;
  auto* phase = ball->gameObject().AddComponent<PhaseProbe>();
  phase->out = &phases;
  StepUntil([&] { return !probes.lines.empty(); });
  EXPECT_EQ(probes.Take(), (Lines{"f enter ball", "b enter floor"})) << "the older collider first";
  ASSERT_GE(phases.size(), 3u);
  // Steps before the landing log only "step hook" and their number does not matter, so just the
  // last three entries are compared.
  EXPECT_EQ(std::vector<std::string>(phases.end() - 3, phases.end()),
            (std::vector<std::string>{"step hook", "enter", "after step"}));
  EXPECT_TRUE(phase->seenPose) << "hooks see the transforms written by the step";

  // Each side gets the collision from its own view: collider() is the other one, otherCollider()
  // its own. The normals therefore have opposite signs, and relativeVelocity is other minus own: 0
  // minus a downward speed is positive.
  const Collision2D& onBall = ball->GetComponent<test::ContactProbe>()->enters.at(0);
  EXPECT_EQ(onBall.collider(), floor);
  EXPECT_EQ(onBall.otherCollider(), ball->GetComponent<Collider2D>());
  EXPECT_EQ(onBall.rigidbody(), nullptr) << "the floor has no body";
  EXPECT_EQ(onBall.otherRigidbody(), ball);
  EXPECT_EQ(onBall.gameObject(), &floor->gameObject());
  ASSERT_GE(onBall.contactCount(), 1);
  EXPECT_NEAR(onBall.GetContact(0).normal.y, 1, 1e-4f) << "from the floor towards the ball";
  EXPECT_NEAR(onBall.GetContact(0).point.y, 0.5f, 0.05f);
  EXPECT_GT(onBall.relativeVelocity().y, 0) << "the floor comes up at the falling ball";

  const Collision2D& onFloor = floor->GetComponent<test::ContactProbe>()->enters.at(0);
  EXPECT_EQ(onFloor.collider(), ball->GetComponent<Collider2D>());
  EXPECT_EQ(onFloor.rigidbody(), ball);
  EXPECT_NEAR(onFloor.GetContact(0).normal.y, -1, 1e-4f);
  Step(5);
  EXPECT_TRUE(probes.Take().empty()) << "a lasting contact begins once";
}

TEST_F(ContactTest, HooksRunOnTheCollidersObjectAndOnItsBodysObject) {
  Wall("floor", {0, 0}, {10, 1});
  Rigidbody2D* body = Ball("body", {0, 3});
  // With its own circle gone, the body can touch the floor only through the child's box, whose
  // contact must then be reported on both objects.
  eng::DestroyImmediate(body->GetComponent<Collider2D>());
  eng::GameObject* foot = Object("foot", {0, 2});
  foot->transform().SetParent(&body->transform());
  auto* footCollider = foot->AddComponent<eng::BoxCollider2D>();
  footCollider->SetSize({0.5f, 0.5f});
  Probe(body->gameObject(), "body");
  Probe(*foot, "foot");
  StepUntil([&] { return !probes.lines.empty(); });
  EXPECT_EQ(probes.Take(), (Lines{"foot enter floor", "body enter floor"}));
  EXPECT_EQ(footCollider->attachedRigidbody(), body);
}

TEST_F(ContactTest, TriggersEnterStayEachStepAndExit) {
  auto* zone = Wall("zone", {3, 0}, {2, 2});
  zone->SetIsTrigger(true);
  Rigidbody2D* ball = Ball("ball", {0, 0}, 0.25f);
  ball->SetGravityScale(0);
  ball->SetVelocity({10, 0});  // 0.2 per step: inside for 2.5 / 0.2 steps
  Probe(ball->gameObject(), "b");
  Probe(zone->gameObject(), "z");
  // The ball overlaps the zone while its centre is between x = 1.75 and 4.25, about 12.5 steps, so
  // the bounds of 10 and 13 leave room for how the first and last step count. Forty steps carry it
  // 8 units, well past the zone.
  Step(40);
  Lines lines = probes.Take();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "z trigger-enter ball");
  EXPECT_EQ(lines[1], "b trigger-enter zone");
  const auto stays = std::count(lines.begin(), lines.end(), "b trigger-stay zone");
  EXPECT_EQ(stays, std::count(lines.begin(), lines.end(), "z trigger-stay ball"));
  EXPECT_GE(stays, 10);
  EXPECT_LE(stays, 13);
  EXPECT_EQ(lines[lines.size() - 2], "z trigger-exit ball");
  EXPECT_EQ(lines.back(), "b trigger-exit zone");
  EXPECT_NEAR(ball->velocity().x, 10, 1e-4f) << "a trigger pushes nothing";
}

TEST_F(ContactTest, DisablingEndsContactsAtTheNextDispatch) {
  auto* floor = Wall("floor", {0, 0}, {10, 1});
  Rigidbody2D* ball = Ball("ball", {0, 1});
  Probe(ball->gameObject(), "b");
  StepUntil([&] { return !probes.lines.empty(); });
  probes.Take();

  floor->SetEnabled(false);
  EXPECT_TRUE(probes.lines.empty()) << "never raised from inside the disabling call";
  Step();
  EXPECT_EQ(probes.Take(), (Lines{"b exit floor"}));
  floor->SetEnabled(true);
  // The ball fell for a step without its floor, so it goes back to touching height: 0.5 for half
  // the floor plus its radius of 0.5.
  ball->transform().SetPosition(Vec2{0, 1});
  ball->SetVelocity({0, 0});
  StepUntil([&] { return !probes.lines.empty(); });
  EXPECT_EQ(probes.Take(), (Lines{"b enter floor"}));

  ball->SetSimulated(false);
  Step();
  EXPECT_EQ(probes.Take(), (Lines{"b exit floor"}));

  // A deactivated or destroyed side hears nothing more; the other side hears of the deactivation.
  ball->SetSimulated(true);
  Probe(floor->gameObject(), "f");
  // Both objects carry probes now, so a new contact gives two lines, and both must be taken before
  // the next phase.
  StepUntil([&] { return probes.lines.size() >= 2; });
  probes.Take();
  ball->gameObject().SetActive(false);
  Step();
  EXPECT_EQ(probes.Take(), (Lines{"f exit ball"}));
  ball->gameObject().SetActive(true);
  StepUntil([&] { return probes.lines.size() >= 2; });
  probes.Take();
  eng::DestroyImmediate(&ball->gameObject());
  Step(2);
  EXPECT_TRUE(probes.Take().empty()) << "no exit names a destroyed collider";
}

// Destroys the other object from inside its contact hook.
class Smasher : public eng::Component {
  ENG_TYPE(Smasher, eng::Component)
 public:
  bool immediate = true;
  int enters = 0, exits = 0;
  void OnCollisionEnter(const Collision2D& c) override {
    ++enters;
    // DestroyImmediate removes the object while its contact is still being reported, whereas
    // Destroy puts the removal off; the test expects one enter and no exit either way.
    if (immediate)
      eng::DestroyImmediate(c.gameObject());
    else
      eng::Destroy(c.gameObject());
  }
  void OnCollisionExit(const Collision2D&) override { ++exits; }
};

TEST_F(ContactTest, ABodyDestroyedInsideAContactHookEndsQuietly) {
  for (bool immediate : {true, false}) {
    SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
    Rigidbody2D* a = Ball("a", {0, 0});
    Rigidbody2D* b = Ball("b", {1.2f, 0});
    Ball("c", {-1.2f, 0});  // a second contact of the smasher, left alone
    for (auto* rb : {a, b}) rb->SetGravityScale(0);
    a->SetVelocity({5, 0});
    auto* smasher = a->gameObject().AddComponent<Smasher>();
    smasher->immediate = immediate;
    // The reference tests false once the object is gone, which a raw pointer could not show.
    eng::Ref<eng::GameObject> victim(&b->gameObject());
    StepUntil([&] { return smasher->enters > 0; });
    Step(3);
    EXPECT_FALSE(victim) << "destroyed";
    EXPECT_EQ(smasher->enters, 1);
    EXPECT_EQ(smasher->exits, 0) << "no exit names a destroyed collider";
    // The second pass reuses these names, so the survivors are removed first; b is already gone.
    for (auto* go : {"a", "c"}) eng::DestroyImmediate(eng::GameObject::Find(go));
    Step();
  }
}

// Pushes the other body once the physics step that found the contact is over.
class Pusher : public eng::Component {
  ENG_TYPE(Pusher, eng::Component)
 public:
  bool hit = false;
  void OnCollisionEnter(const Collision2D& c) override {
    if (hit) return;
    hit = true;
    StartRoutine(Deliver(eng::Ref<Rigidbody2D>(c.rigidbody())));
  }
  // The target is taken by value, so the coroutine keeps its own Ref across the wait, and the
  // check after it skips a body destroyed in the meantime.
  eng::Routine Deliver(eng::Ref<Rigidbody2D> target) {
    co_await eng::WaitPhysicsStep();
    if (target) target->AddForce({1000, 0});
  }
};

TEST_F(ContactTest, APushFromACollisionHookArrivesInTheFollowingStep) {
  Rigidbody2D* a = Ball("a", {0, 0});
  Rigidbody2D* b = Ball("b", {2, 0});
  for (auto* rb : {a, b}) rb->SetGravityScale(0);
  a->SetVelocity({5, 0});
  auto* pusher = a->gameObject().AddComponent<Pusher>();
  StepUntil([&] { return pusher->hit; });
  const float afterContact = b->velocity().x;
  // A force of 1000 for 0.02 s on mass 1 adds 20, so a speed below 6 right after the contact shows
  // that the push is still pending.
  EXPECT_LT(afterContact, 6) << "the push is not applied inside the contact's step";
  Step();
  EXPECT_NEAR(b->velocity().x - afterContact, 1000 * 0.02f, 0.5f);
}

}  // namespace

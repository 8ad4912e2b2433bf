/*
 * Tests lasers, bombs, boxes, bullets, sinking props, ropes and bows one at a time in a world
 * without gravity. A shared fixture supplies round bodies, static walls and the engine, and small
 * fixtures on top of it wire up the laser, bomb and box. Components that read their references on
 * activation are built on inactive objects and switched on last. Most checks then run a few frames
 * and compare velocities, lengths or angles with values worked out from the set-up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/fighters/body/CharacterPushForce.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/body/PushForce.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/economy/CountedObject.h"
#include "game/modes/Stat.h"
#include "game/world/hazards/Bomb.h"
#include "game/world/hazards/Bow.h"
#include "game/world/hazards/Bullet.h"
#include "game/world/hazards/DestructibleBox.h"
#include "game/world/hazards/Laser.h"
#include "game/world/hazards/Rope.h"
#include "game/world/hazards/SinkScript.h"
#include "game/world/hazards/Swinger.h"

namespace {

// A world without gravity, so every movement comes from the hazard under test.
struct HazardWorld : ::testing::Test {
  // Gravity is a setting outside the engine object, so the destructor resets it; otherwise later
  // tests in the same process would run without gravity too.
  HazardWorld() { eng::Physics2D::SetGravity({0, 0}); }
  ~HazardWorld() override { eng::Physics2D::ResetSettings(); }

  // Makes a dynamic round body on the given layer. The position is set before the body is added,
  // so the body begins there.
  eng::Rigidbody2D* Ball(const char* name, eng::Vec2 at, float radius = 0.5f, int layer = 0) {
    eng::GameObject* go = engine.CreateObject(name);
    go->SetLayer(layer);
    go->transform().SetPosition(at);
    auto* body = go->AddComponent<eng::Rigidbody2D>();
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(radius);
    return body;
  }
  eng::GameObject* Wall(eng::Vec2 at) {
    eng::GameObject* go = engine.CreateObject("Wall");
    go->transform().SetPosition(at);
    go->AddComponent<eng::BoxCollider2D>();
    return go;
  }

  eng::Engine engine;
  eng::LogCapture log;
};

// ---- laser ----

struct LaserTest : HazardWorld {
  Laser* laser = nullptr;
  eng::GameObject* ray = nullptr;

  // Wires the laser while its root is inactive, so it starts with its cannon, ray and mask in
  // place.
  void Build(Laser::MovementMode mode, float rotationPerSecond = 0) {
    eng::GameObject* go = engine.CreateObject("Laser");
    go->SetActive(false);
    eng::GameObject* cannon = engine.CreateObject("Cannon");
    cannon->transform().SetParent(&go->transform());
    cannon->transform().SetRotation(45);  // authored rotation: the beam still starts at 0
    ray = engine.CreateObject("Ray");
    ray->transform().SetParent(&cannon->transform());
    // The x scale is the beam's template length: 7 is what the beam returns to when nothing is in
    // its way.
    ray->transform().SetLocalScale(eng::Vec2{7, 0.2f});
    laser = go->AddComponent<Laser>();
    laser->_cannon = cannon;
    laser->_ray = ray;
    laser->_mask = eng::Physics2D::ALL_LAYERS;
    laser->movementMode = mode;
    laser->_rotationPerSecond = rotationPerSecond;
    go->SetActive(true);
  }
  // The laser shows its length by scaling the ray along x, so the tests read it back from there.
  float Length() const { return ray->transform().localScale().x; }
};

TEST_F(LaserTest, BeamStopsAtTheFirstColliderAndPushesItsBodyAway) {
  Build(Laser::MovementMode::Loop);
  eng::Rigidbody2D* ball = Ball("Ball", {3, 0});
  // Checked early, before the push has moved the ball much: centre 3 minus radius 0.5 gives 2.5.
  engine.RunFrames(2);
  EXPECT_NEAR(Length(), 2.5f, 0.15f) << "the beam ends on the ball's near side";
  engine.RunFrames(10);
  EXPECT_GT(ball->velocity().x, 0.1f) << "pushed from the touched point through its centre";
  EXPECT_NEAR(ball->velocity().y, 0.0f, 1e-3f);
  EXPECT_NEAR(laser->_cannon->transform().rotation(), 0.0f, 1e-4f);
}

TEST_F(LaserTest, WithoutAHitTheBeamHasItsTemplateLengthAndAStaticColliderStopsItUnpushed) {
  Build(Laser::MovementMode::Loop);
  engine.RunFrames(3);
  EXPECT_NEAR(Length(), 7.0f, 1e-5f);
  // The wall has a collider but no body, so it stops the beam and there is nothing to push. A near
  // side at 3.5 means a half width of 0.5 around x 4.
  Wall({4, 0});
  engine.RunFrames(3);
  EXPECT_NEAR(Length(), 3.5f, 0.15f);
}

TEST_F(LaserTest, OffMeansLengthZeroAndNoPushUntilTurnedOnAgain) {
  Build(Laser::MovementMode::Loop);
  eng::Rigidbody2D* ball = Ball("Ball", {3, 0});
  laser->TurnOff();
  EXPECT_EQ(Length(), 0.0f) << "applied at once";
  // Frames run while the laser is off, to show that its own update does not bring the length or
  // the push back.
  engine.RunFrames(10);
  EXPECT_EQ(Length(), 0.0f);
  EXPECT_EQ(ball->velocity().x, 0.0f);
  laser->TurnOn();
  engine.RunFrames(3);
  // The ball was not pushed in the meantime, so the beam ends at the same 2.5 as if it had never
  // been off.
  EXPECT_NEAR(Length(), 2.5f, 0.15f);
}

TEST_F(LaserTest, ModesMoveTheAngle) {
  Build(Laser::MovementMode::Rotate, 100);
  engine.RunSeconds(0.5f);
  // 100 degrees per second for half a second is 50; the tolerance of 2.5 is worth 0.025 s of
  // turning.
  EXPECT_NEAR(laser->GetCurrAngle(), 50.0f, 2.5f);
  EXPECT_NEAR(laser->_cannon->transform().rotation(), laser->GetCurrAngle(), 1e-3f);

  // Aim without a target keeps the angle (and still casts); with one it turns the shorter way, at
  // most _aimSpeed degrees per second.
  laser->movementMode = Laser::MovementMode::Aim;
  laser->SetCurrAngle(10);
  engine.RunFrames(5);
  EXPECT_EQ(laser->GetCurrAngle(), 10.0f);
  eng::GameObject* target = engine.CreateObject("Target");
  target->transform().SetPosition(eng::Vec2{0, -5});  // -90: 100 degrees clockwise, not 260 anticlockwise
  laser->target = target;
  const float before = laser->GetCurrAngle();
  engine.Frame();
  engine.Frame();
  // Positive means clockwise here, so the check below fails if the beam takes the long way round.
  const float turned = before - laser->GetCurrAngle();
  EXPECT_GT(turned, 0.0f);
  // Two frames are allowed up to three 0.02 s steps at 120 degrees per second, which is 7.2
  // degrees.
  EXPECT_LE(turned, 120 * 0.02f * 3 + 1e-3f);
  engine.RunSeconds(2);
  // The remainder folds full turns away, so both -90 and 270 count as pointing straight down.
  EXPECT_NEAR(std::remainder(laser->GetCurrAngle() + 90, 360.0f), 0.0f, 1e-3f) << "settles on the target";
}

// ---- strength from the enemy level ----

TEST_F(HazardWorld, StrengthGrowsWithTheEnemyLevelByThreeFormulas) {
  CountedObject level;
  level._isPersistent = false;
  level.SetAmount(3);

  eng::GameObject* bombGo = engine.CreateObject("Bomb");
  Bomb* bomb = bombGo->AddComponent<Bomb>();
  EXPECT_EQ(bomb->GetStrengthMultiplier(), 1.0f) << "no counter: 1";
  bomb->_level = &level;
  // Setting the counter afterwards is enough, because the bomb works out its multiplier when
  // asked. The bullet and the swinger below write theirs into their push component on activation,
  // so they have to be inactive while being wired.
  EXPECT_EQ(bomb->GetStrengthMultiplier(), 2.0f);

  eng::GameObject* bulletGo = engine.CreateObject("Bullet");
  bulletGo->SetActive(false);
  auto* bulletPush = bulletGo->AddComponent<PushForce>();
  bulletGo->AddComponent<Bullet>()->_level = &level;
  bulletGo->SetActive(true);
  EXPECT_EQ(bulletPush->stealStengthMultilplier, 2.5f);

  eng::GameObject* swingGo = engine.CreateObject("Swinger");
  swingGo->SetActive(false);
  auto* swingPush = swingGo->AddComponent<CharacterPushForce>();
  swingGo->AddComponent<Swinger>()->_level = &level;
  swingGo->SetActive(true);
  EXPECT_EQ(swingPush->stealStengthMultilplier, 2.5f);
}

// The handler adds 1 only when the event passes this same bullet, so a wrong argument fails the
// test as well as a missing or repeated event. The frame lets the deferred destruction take place.
TEST_F(HazardWorld, BulletAnnouncesItsDestructionOnce) {
  CountedObject level;
  level._isPersistent = false;
  eng::GameObject* go = engine.CreateObject("Bullet");
  auto* bullet = go->AddComponent<Bullet>();
  bullet->_level = &level;
  int seen = 0;
  bullet->WasDestroyed.Add([&](Bullet* b) { seen += b == bullet; });
  eng::Destroy(go);
  engine.Frame();
  EXPECT_EQ(seen, 1);
}

// ---- bomb ----

struct BombTest : HazardWorld {
  Stat armed;
  Bomb* bomb = nullptr;
  eng::Rigidbody2D* bombBody = nullptr;

  // Puts the bomb at the origin and takes a layer bit mask: 1 << 8 lets only layer 8 arm it or
  // feel its blast.
  void Build(int mask) {
    bombBody = Ball("Bomb", {0, 0}, 0.5f);
    // A kinematic body is not shoved away by what hits it, so distances from the origin stay
    // valid.
    bombBody->SetBodyType(eng::RigidbodyType2D::Kinematic);
    bomb = bombBody->gameObject().AddComponent<Bomb>();
    bomb->_thisRigidbody = bombBody;
    bomb->_mask = mask;
    bomb->_statBombsArmed = &armed;
    engine.Frame();
  }
};

TEST_F(BombTest, BlastFallsOffLinearlyAndPullsABodyWhoseCentreIsBeyondTheRadius) {
  Build(1 << 8);
  // The rows fit 1000 x (1 - distance / 10). At 5 that is 500. At 10.5 it is -50, a pull, and this
  // body is still found because its radius of 1 reaches in to 9.5. At 20 nothing overlaps, so no
  // force acts.
  struct Case {
    const char* name;
    eng::Vec2 at;
    float radius;
    float expectedForce;  // along +x
  } cases[] = {
      {"at the centre of the radius' half", {5, 0}, 0.5f, 500},
      {"beyond, overlapping", {10.5f, 0}, 1.0f, -50},
      {"far away", {20, 0}, 0.5f, 0},
  };
  std::vector<eng::Rigidbody2D*> bodies;
  for (const Case& c : cases) {
    eng::Rigidbody2D* b = Ball(c.name, c.at, c.radius, 8);
    b->SetMass(1);
    bodies.push_back(b);
  }
  // Nearer to the bomb than any of the cases, so only its layer can be the reason that it stays
  // still.
  eng::Rigidbody2D* otherLayer = Ball("Other layer", {3, 0}, 0.5f, 0);
  bomb->Explode();
  engine.RunFrames(3);  // the first step applies the forces, then they are spent
  for (size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    // One 0.02 s step of force f on a unit mass gives velocity f x 0.02.
    EXPECT_NEAR(bodies[i]->velocity().x, cases[i].expectedForce * 0.02f, 0.05f);
  }
  EXPECT_EQ(otherLayer->velocity().x, 0.0f) << "off the mask";
  EXPECT_EQ(bombBody->velocity().x, 0.0f) << "the bomb's own body is skipped";
}

// The blast works through the colliders it finds, so a body is pushed once for each of them.
TEST_F(BombTest, ABodyWithTwoCollidersIsPushedTwice) {
  Build(eng::Physics2D::ALL_LAYERS);
  // Both bodies are 5 units from the bomb, one along y and one along x, so each collider yields
  // the same force and the two speeds compare directly.
  eng::Rigidbody2D* single = Ball("Single", {0, 5});
  single->SetMass(1);
  eng::Rigidbody2D* twice = Ball("Twice", {5, 0});
  twice->gameObject().AddComponent<eng::CircleCollider2D>()->SetRadius(0.25f);
  twice->SetMass(1);
  bomb->Explode();
  engine.RunFrames(3);
  EXPECT_NEAR(twice->velocity().x, 2 * single->velocity().y, 1e-3f);
}

TEST_F(BombTest, FighterTakesTheBlastAsAPushWithTheLevelMultiplier) {
  Build(eng::Physics2D::ALL_LAYERS);
  CountedObject level;
  level._isPersistent = false;
  level.SetAmount(3);
  bomb->_level = &level;
  // The tiny offset gives the blast a direction while the strength stays within 0.1 of the full
  // 1000.
  eng::Rigidbody2D* fighter = Ball("Fighter", {0.0f, 0.0001f});
  fighter->SetBodyType(eng::RigidbodyType2D::Kinematic);  // no contact moves it off the centre
  auto* push = fighter->gameObject().AddComponent<PushForce>();
  engine.Frame();
  float received = 0;
  eng::GameObject* pusher = nullptr;
  // The event gives the force before the level multiplier: 1000 arrives here, and the factor 2 for
  // level 3 shows only in the life lost.
  push->ForceReceived.Add([&](float, eng::Vec2, float f, float, eng::GameObject* o) {
    received = f;
    pusher = o;
  });
  // No frame follows, so the push has to be delivered inside Explode itself.
  bomb->Explode();
  EXPECT_NEAR(received, 1000.0f, 0.1f) << "at the centre: the full strength";
  EXPECT_EQ(pusher, &bomb->gameObject());
  // (1000 - 500) x 2 / (100 x 40) of the full life.
  EXPECT_NEAR(push->GetLife(), 100 - 25.0f, 0.1f);
}

TEST_F(BombTest, ArmsOnceOnTheFirstContactOnItsMask) {
  Build(1 << 8);
  eng::Rigidbody2D* stranger = Ball("Stranger", {-3, 0}, 0.5f, 0);
  // It covers the 3 units to the bomb in 0.3 s, so within the 30 frames it does touch the bomb.
  stranger->SetVelocity({10, 0});
  engine.RunFrames(30);
  EXPECT_FALSE(bomb->WasArmed()) << "a layer off the mask does not arm it";
  // Two hitters in turn touch a bomb that the first one already arms; the stat must still end at
  // 1.
  for (int i = 0; i < 2; ++i) {
    eng::Rigidbody2D* hitter = Ball("Hitter", bombBody->position() + eng::Vec2{0, 3}, 0.5f, 8);
    hitter->SetVelocity({0, -10});
    engine.RunFrames(30);
  }
  EXPECT_TRUE(bomb->WasArmed());
  EXPECT_EQ(armed.Amount(), 1.0f);
}

// ---- breakable box ----

struct BoxTest : HazardWorld {
  DestructibleBox* box = nullptr;
  PushForceReceiver* receiver = nullptr;
  eng::Rigidbody2D* piece = nullptr;
  eng::GameObject* holder = nullptr;

  // Builds a box under a holder, with one piece hidden inside. The holder is where the piece
  // should go when the box breaks, and the final frame lets the box start before it is pushed.
  void SetUp() override {
    holder = engine.CreateObject("Holder");
    eng::GameObject* go = engine.CreateObject("Box");
    go->transform().SetParent(&holder->transform());
    receiver = go->AddComponent<PushForceReceiver>();
    box = go->AddComponent<DestructibleBox>();
    box->_pushForceReceiver = receiver;
    piece = Ball("Piece", {0, 0});
    piece->transform().SetParent(&go->transform());
    piece->gameObject().SetActive(false);
    box->_boxPieces.push_back(piece);
    engine.Frame();
  }
};

TEST_F(BoxTest, OnlyThePlayersFirstPushBreaksIt) {
  int collected = 0;
  box->onCollected.Add([&] { ++collected; });
  eng::GameObject* enemy = engine.CreateObject("Enemy");
  // Neither another object nor a push without a pusher may break the box; both come first, so they
  // would use up the one break if they counted.
  receiver->ApplyForce(0, {}, 100, 1, enemy);
  receiver->ApplyForce(0, {}, 100, 1, nullptr);
  EXPECT_FALSE(box->WasBroken());

  eng::GameObject* playerGo = engine.CreateObject("Player");
  // Left inactive so that Player does not start; the box only needs to find it on the pusher.
  playerGo->SetActive(false);
  playerGo->AddComponent<Player>();
  receiver->ApplyForce(0, {}, 100, 1, playerGo);
  // The box is destroyed at the end of the frame, so it still exists for this second push and has
  // to ignore it by itself.
  receiver->ApplyForce(0, {}, 100, 1, playerGo);
  EXPECT_TRUE(box->WasBroken());
  EXPECT_EQ(collected, 1);
  // The plain pointer would dangle after the next frames; the reference tells whether the box is
  // gone.
  eng::Ref<DestructibleBox> boxRef(box);
  EXPECT_TRUE(piece->gameObject().activeSelf());
  EXPECT_EQ(piece->transform().parent(), &holder->transform()) << "the pieces outlive the box";
  engine.RunFrames(3);
  EXPECT_FALSE(boxRef) << "destroyed in the breaking call";
  EXPECT_GT(piece->velocity().x, 0.0f);
}

// ---- gliding prop ----

TEST_F(HazardWorld, SinkingPropGlidesOnceAndEasesInAndOut) {
  // Moves a prop from y 1 by -2 in one second. While gliding it is kinematic and has no parent,
  // and RestoreSettings gives back the body type and the parent it had before.
  eng::GameObject* parent = engine.CreateObject("Parent");
  eng::Rigidbody2D* body = Ball("Prop", {1, 1});
  body->transform().SetParent(&parent->transform());
  body->transform().SetRotation(30);
  auto* sink = body->gameObject().AddComponent<SinkScript>();
  sink->time = 1;
  sink->distance = {0, -2};
  engine.Frame();
  EXPECT_EQ(body->bodyType(), eng::RigidbodyType2D::Kinematic);
  EXPECT_EQ(body->transform().parent(), nullptr);
  engine.RunSeconds(0.5f);
  // An ease that is even at both ends passes the middle at half time: 1 - 2 / 2 = 0.
  EXPECT_NEAR(body->transform().position2().y, 0.0f, 0.1f) << "half the time: half the way";
  // Runs well past the one second, so a glide that repeated or overshot would not rest at -1.
  engine.RunSeconds(2);
  EXPECT_NEAR(body->transform().position2().y, -1.0f, 1e-3f);
  EXPECT_NEAR(body->transform().rotation(), 30.0f, 1e-3f);
  sink->RestoreSettings();
  EXPECT_EQ(body->bodyType(), eng::RigidbodyType2D::Dynamic);
  EXPECT_EQ(body->transform().parent(), &parent->transform());
}

// ---- rope ----

TEST_F(HazardWorld, RopeSagsInTheMiddleWithPointsFromItsLength) {
  // The point count follows the joint's distance, not the 3 units between the ends, and the rows
  // fit four per unit, rounded down: 1 gives 4, 0.25 gives 1, 0.1 gives none. A linear rope takes
  // 2 points whatever its length.
  struct Case {
    const char* name;
    float distance;
    bool linear;
    int points;
  } cases[] = {{"straight", 5, true, 2},
               {"one unit", 1, false, 4},
               {"too short", 0.1f, false, 0},
               {"one point", 0.25f, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::GameObject* a = engine.CreateObject("A");
    eng::GameObject* b = engine.CreateObject("B");
    b->transform().SetPosition(eng::Vec2{3, 0});
    a->SetActive(false);
    auto* joint = a->AddComponent<eng::DistanceJoint2D>();
    // The distance is set by hand so that each row decides the point count.
    joint->autoConfigureDistance = false;
    joint->distance = c.distance;
    auto* line = a->AddComponent<eng::LineRenderer>();
    auto* rope = a->AddComponent<Rope>();
    rope->start = a;
    rope->end = b;
    rope->joint = joint;
    rope->_line = line;
    rope->linear = c.linear;
    a->SetActive(true);
    engine.Frame();
    ASSERT_EQ(line->positionCount(), c.points);
    // The sag is zero at both ends, so the rope stays attached to its two objects.
    if (c.points >= 2) {
      EXPECT_EQ(line->GetPosition(0), (eng::Vec2{0, 0}));
      EXPECT_EQ(line->GetPosition(c.points - 1), (eng::Vec2{3, 0}));
    }
    // Point 1 of 4 is a third of the way along: x is 3 / 3 = 1, and the sag is the sine of a third
    // of 180 degrees.
    if (c.points == 4) {
      // c = 1/3: lowered by sin(60 degrees).
      EXPECT_NEAR(line->GetPosition(1).x, 1.0f, 1e-5f);
      EXPECT_NEAR(line->GetPosition(1).y, -0.8660254f, 1e-5f);
    }
    // A single point has no second end to be spread towards, so it must land on the start.
    if (c.points == 1) {
      EXPECT_EQ(line->GetPosition(0), (eng::Vec2{0, 0}));
    }
  }
}

// ---- bow ----

TEST_F(HazardWorld, BowShootsOnReleaseWithTheDrawTime) {
  // The rows fit 2 + 10 x time / 0.8, held at 12 from 0.8 s on: 0.4 s gives 2 + 5 = 7, and 3 s
  // gives no more than a full draw.
  struct Case {
    float downTime, impulse;
  } cases[] = {{0, 2}, {0.4f, 7}, {0.8f, 12}, {3, 12}};
  for (const Case& c : cases) EXPECT_NEAR(Bow::ImpulseFor(c.downTime), c.impulse, 1e-4f) << c.downTime;

  eng::InputSystem input(engine);
  input.SetScreen(800, 600, 96);
  std::unique_ptr<eng::GameObject> arrow = eng::Engine::CreateDetached("Arrow");
  // A mass other than 1 shows that the arrow gets an impulse and not a speed: 12 / 2 = 6 units/s.
  arrow->AddComponent<eng::Rigidbody2D>()->SetMass(2);
  arrow->AddComponent<eng::CircleCollider2D>()->SetRadius(0.1f);
  auto* bow = engine.CreateObject("Bow")->AddComponent<Bow>();
  bow->_arrow = arrow.get();
  std::vector<eng::Rigidbody2D*> shot;
  eng::ScriptedInput script;
  // Held for a second: a full draw.
  script.AddMouse(1, 0, true, {400, 300}).AddMouse(61, 0, false, {400, 300});
  input.Play(script);
  // The button goes up at frame 61, so 80 frames include the shot.
  engine.RunFrames(80);
  std::vector<eng::Rigidbody2D*> arrows;
  // The template is detached from the scene, so arrows are recognised by their copy name. Exactly
  // one proves that holding the button does not shoot repeatedly.
  for (eng::Rigidbody2D* b : eng::FindObjectsOfType<eng::Rigidbody2D>())
    if (b->gameObject().name == "Arrow(Clone)") arrows.push_back(b);
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_NEAR(arrows[0]->velocity().x, 12 / 2.0f, 0.05f);
}

}  // namespace

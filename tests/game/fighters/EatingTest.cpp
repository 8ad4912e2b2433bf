// Eating a fighter: bites from eaters advance every eat effect, pieces break off and fall away,
// pushes break one listed piece off, and resurrection makes the fighter whole again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FighterFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/body/Leg.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/fighters/eating/EatEffectBreakOff.h"
#include "game/fighters/eating/EatEffectDetect.h"
#include "game/fighters/eating/EatEffectFrames.h"
#include "game/fighters/eating/EatEffectHide.h"
#include "game/fighters/eating/EatEffectLeg.h"
#include "game/fighters/eating/EatEffectParticles.h"
#include "game/fighters/eating/Eater.h"
#include "game/framework/VectorSprite.h"

namespace {

using eng::Vec2;

// Bites are simulated by calling OnTriggerEnter on the detector directly rather than by moving
// colliders together, so a test knows exactly how many bites have landed. Tests that need no whole
// fighter put a bare EatEffectHide on an empty object instead.
struct EatingTest : test::FighterTest {
  // A fighter at `pos` with a bite trigger, two break-off pieces, a hidden piece, a leg with its foot,
  // particles and a frame sprite of five pictures; all effects listed on the trigger.
  struct Eaten {
    Creature* creature = nullptr;
    EatEffectDetect* detect = nullptr;
    std::vector<EatEffectBreakOff*> pieces;
    EatEffectHide* hide = nullptr;
    EatEffectLeg* legEffect = nullptr;
    Leg* leg = nullptr;
    EatEffectParticles* particles = nullptr;
    EatEffectFrames* frames = nullptr;
  };

  eng::GameObject* Child(eng::GameObject& parent, const std::string& name, Vec2 local) {
    eng::GameObject* go = engine.CreateObject(name);
    go->transform().SetParent(&parent.transform(), false);
    go->transform().SetLocalPosition(local);
    return go;
  }

  // Builds the fighter while its root is still inactive, so each child, component and reference is
  // in place before anything is created. Only then is the root activated, and one frame runs so
  // that the returned effects are already in their uneaten state.
  Eaten MakeEaten(Vec2 pos = {0, 0}) {
    Eaten e;
    e.creature = Fighter("eaten", pos, "Enemy", false);
    eng::GameObject& root = e.creature->gameObject();
    eng::GameObject* trigger = Child(root, "Bites", {0, 0});
    trigger->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    e.detect = trigger->AddComponent<EatEffectDetect>();
    // The body is the fighter's own rigid body, added by Fighter(). A bite pushes it, and a test
    // may clear this reference to bite without a push.
    e.detect->_body = root.GetComponent<eng::Rigidbody2D>();
    for (int i = 0; i < 2; ++i) {
      // The two pieces get different poses, piece 0 at (0, 0.4) unrotated and piece 1 at (0.3,
      // 0.4) turned by 15 degrees, so that a restored position and a restored rotation can both be
      // told from the defaults.
      eng::GameObject* piece = Child(root, "piece" + std::to_string(i), {0.3f * static_cast<float>(i), 0.4f});
      piece->transform().SetLocalRotation(15.0f * static_cast<float>(i));
      piece->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
      piece->AddComponent<eng::BoxCollider2D>();
      e.pieces.push_back(piece->AddComponent<EatEffectBreakOff>());
    }
    e.hide = Child(root, "ear", {0, 0.6f})->AddComponent<EatEffectHide>();
    eng::GameObject* hip = Child(root, "hip", {0, -0.3f});
    eng::GameObject* foot = Child(root, "foot", {0, -0.9f});
    e.leg = hip->AddComponent<Leg>();
    e.leg->_foot = foot;
    e.leg->_lineRenderer = hip->AddComponent<eng::LineRenderer>();
    // This is the whole leg. The tests expect the eaten share to be taken from it: 0.8 / 75 is
    // left after 74 of 75 bites, and 0.8 again after resurrection.
    e.leg->SetLength(0.8f);
    e.legEffect = hip->AddComponent<EatEffectLeg>();
    e.legEffect->_leg = e.leg;
    eng::GameObject* burst = Child(root, "burst", {0, 0});
    e.particles = burst->AddComponent<EatEffectParticles>();
    e.particles->_particles = burst->AddComponent<eng::ParticleSystem>();
    // With automatic play off, isPlaying() can turn true only because the effect started the
    // burst.
    e.particles->_particles->settings().playOnCreate = false;
    eng::GameObject* look = Child(root, "look", {0, 0});
    e.frames = look->AddComponent<EatEffectFrames>();
    e.frames->_renderer = look->AddComponent<eng::SpriteRenderer>();
    // Frame i pairs picture i with an offset of -0.1 x i, so a test can check the picture and the
    // renderer's position separately.
    for (int i = 0; i < 5; ++i)
      e.frames->_frames.push_back({Vec2{0, -0.1f * static_cast<float>(i)}, &sprites[static_cast<size_t>(i)]});
    // The effects have different types, so they are gathered as Eatable pointers first. The
    // detector treats them alike and passes each bite on to the whole list.
    for (Eatable* eatable : std::vector<Eatable*>{e.pieces[0], e.pieces[1], e.hide, e.legEffect,
                                                   e.particles, e.frames})
      e.detect->_eatables.emplace_back(eatable);
    e.detect->_eatables.emplace_back();  // an empty entry is skipped
    root.SetActive(true);
    Step();
    return e;
  }

  // Returns the collider to hand to OnTriggerEnter. Unmarked objects get the same collider but no
  // marker component, so the marker is the only difference a test sees.
  eng::Collider2D& Eater(Vec2 pos, bool marked = true) {
    eng::GameObject* go = engine.CreateObject(marked ? "eater" : "stranger");
    go->transform().SetPosition(pos);
    // The leading colons are needed: inside this struct the plain name Eater finds the method, not
    // the component type.
    if (marked) go->AddComponent<::Eater>();
    return *go->AddComponent<eng::CircleCollider2D>();
  }

  // Reads the shown picture from the renderer itself rather than from the effect's own index, and
  // gives -1 when nothing is drawn.
  static int Frame(const Eaten& e) {
    const auto& shapes = e.frames->_renderer->shapes;
    return shapes.empty() ? -1 : static_cast<int>(shapes.front().radius);
  }

  EatingTest() {
    for (size_t i = 0; i < sprites.size(); ++i) {
      eng::VectorShape s;
      s.radius = static_cast<float>(i);  // the frame's number, read back by Frame()
      sprites[i].shapes = {s};
    }
  }

  // The frame lists hold pointers into this array, so it belongs to the fixture and must not be
  // moved into MakeEaten as a local.
  std::array<VectorSprite, 5> sprites;
};

// Bites and damage add up in one count, divided by bitesToEatItAllUp and capped at 1: 10 bites and
// 30 damage of 75 give 40/75. With 0 bites needed, the ratio stays 0 until the first bite or
// damage and then goes straight to 1.
TEST_F(EatingTest, BitesAdvanceTheRatioUpToOneTable) {
  struct Case {
    int bitesToEatItAllUp;
    int bites;
    int damage;
    float ratio;
  } cases[] = {
      {75, 0, 0, 0},    {75, 1, 0, 1.0f / 75}, {75, 74, 0, 74.0f / 75}, {75, 75, 0, 1},
      {75, 90, 0, 1},   {75, 0, 1000, 1},      {75, 10, 30, 40.0f / 75}, {4, 2, 0, 0.5f},
      {0, 1, 0, 1},     {0, 0, 0, 0},          {0, 0, 5, 1},
  };
  for (const Case& c : cases) {
    eng::GameObject* go = engine.CreateObject("eatable");
    auto* e = go->AddComponent<EatEffectHide>();
    e->bitesToEatItAllUp = c.bitesToEatItAllUp;
    Step();
    // In the row with 90 bites the object is already inactive after the 75th, so the last 15 calls
    // also check that eating a hidden object keeps the ratio at 1.
    for (int i = 0; i < c.bites; ++i) e->Eat();
    e->DealDamage(c.damage);
    EXPECT_NEAR(e->Ratio(), c.ratio, 1e-5f) << c.bitesToEatItAllUp << " bites to eat, " << c.bites
                                            << " bites, " << c.damage << " damage";
    EXPECT_EQ(go->activeSelf(), c.ratio < 1);
  }
}

TEST_F(EatingTest, RatioWritesAreCappedAtOneOnlyAndShown) {
  eng::GameObject* go = engine.CreateObject("eatable");
  auto* e = go->AddComponent<EatEffectHide>();
  Step();
  // Only the upper end is limited: 1.5 is stored as 1, while -0.5 is kept as it is and shows the
  // object again.
  e->SetRatio(1.5f);
  EXPECT_FLOAT_EQ(e->Ratio(), 1);
  EXPECT_FALSE(go->activeSelf());
  e->SetRatio(-0.5f);
  EXPECT_FLOAT_EQ(e->Ratio(), -0.5f) << "not raised to 0";
  EXPECT_TRUE(go->activeSelf());
}

TEST_F(EatingTest, TheSeventyFifthBiteEatsEverythingUpAndFurtherBitesChangeNothing) {
  Eaten e = MakeEaten();
  eng::GameObject& root = e.creature->gameObject();
  EXPECT_EQ(Frame(e), 0) << "the uneaten frame is shown from the start";
  eng::Collider2D& fish = Eater({0, -2});
  // The same collider enters 74 times with no frame in between. Each call counts as a bite, so the
  // detector must not filter out repeated eaters.
  for (int i = 0; i < 74; ++i) e.detect->OnTriggerEnter(fish);
  for (EatEffectBreakOff* p : e.pieces) {
    EXPECT_TRUE(p->IsAttached());
    EXPECT_EQ(p->transform().parent(), &root.transform());
    EXPECT_FALSE(p->body()->simulated()) << "an attached piece rides along, out of the simulation";
  }
  EXPECT_TRUE(e.hide->gameObject().activeSelf());
  EXPECT_EQ(Frame(e), 4) << "74/75 x 4 rounds to 4";
  // The leg shrinks by the eaten share: 0.8 x (1 - 74/75) is about 0.0107.
  EXPECT_NEAR(e.leg->Length(), 0.8f / 75, 1e-5f);
  EXPECT_FALSE(e.particles->_particles->isPlaying());

  // This one bite takes the ratio from 74/75 to 1, the point at which pieces break off, the ear
  // hides and the burst plays. The checks above show that none of this happened earlier.
  e.detect->OnTriggerEnter(fish);
  for (EatEffectBreakOff* p : e.pieces) {
    EXPECT_FALSE(p->IsAttached());
    EXPECT_EQ(p->transform().parent(), nullptr) << "broken off to the scene root";
    EXPECT_EQ(p->body()->bodyType(), eng::RigidbodyType2D::Dynamic);
    EXPECT_TRUE(p->body()->simulated());
    EXPECT_EQ(p->gameObject().layer(), DEAD_LAYER);
  }
  EXPECT_FALSE(e.hide->gameObject().activeSelf());
  EXPECT_EQ(e.frames->FrameIndex(), 4);
  EXPECT_FLOAT_EQ(e.leg->Length(), 0);
  EXPECT_TRUE(e.particles->HasPlayed());
  EXPECT_TRUE(e.particles->_particles->isPlaying());
  EXPECT_EQ(e.detect->Bites(), 75);

  // No frame runs between the two readings, so the positions can be compared exactly: only the
  // extra bite itself could have moved the piece.
  const Vec2 where = e.pieces[0]->transform().position2();
  e.detect->OnTriggerEnter(fish);
  EXPECT_FLOAT_EQ(e.pieces[0]->Ratio(), 1);
  EXPECT_EQ(e.pieces[0]->transform().position2(), where) << "an eaten-up piece is left alone";
}

TEST_F(EatingTest, OnlyEatersBiteAndABitePushesTheBodyAwayFromTheEater) {
  Eaten e = MakeEaten();
  e.detect->OnTriggerEnter(Eater({0, 2}, false));
  EXPECT_FLOAT_EQ(e.pieces[0]->Ratio(), 0) << "a collider without the marker does not bite";
  // The eater stands at x = -2 and the fighter at the origin, so a push away from it points along
  // +x with no vertical part.
  e.detect->OnTriggerEnter(Eater({-2, 0}));
  Step();
  EXPECT_GT(e.creature->thisRigidbody->velocity().x, 0) << "pushed away from an eater on its left";
  EXPECT_NEAR(e.creature->thisRigidbody->velocity().y, 0, 1e-4f);

  e.detect->_body.Reset();
  e.detect->OnTriggerEnter(Eater({2, 0}));
  // Two marked eaters have bitten by now, and the stranger's touch did not count, hence 2/75.
  EXPECT_NEAR(e.pieces[1]->Ratio(), 2.0f / 75, 1e-6f) << "a bite without a body still advances every effect";
}

TEST_F(EatingTest, FramesRoundHalvesToTheEvenNeighbourTable) {
  Eaten e = MakeEaten();
  struct Case {
    float ratio;
    int frame;
  } cases[] = {{0, 0}, {0.1f, 0}, {0.125f, 0}, {0.2f, 1}, {0.375f, 2}, {0.625f, 2},
               {0.875f, 4}, {1, 4}, {-3, 0}};
  for (const Case& c : cases) {
    e.frames->SetRatio(c.ratio);
    EXPECT_EQ(Frame(e), c.frame) << "ratio " << c.ratio;
    EXPECT_NEAR(e.frames->_renderer->transform().localPosition().y, -0.1f * static_cast<float>(c.frame), 1e-6f);
  }
  // Frame 4 is shown before the list is emptied, so the later write of 0 would be noticed if it
  // changed the picture.
  e.frames->SetRatio(1);
  e.frames->_frames.clear();
  e.frames->SetRatio(0);
  EXPECT_EQ(Frame(e), 4) << "without frames nothing changes";
}

TEST_F(EatingTest, FramesHideTheirAuthoringPicturesWhenCreated) {
  eng::GameObject* go = engine.CreateObject("frames");
  // The object stays inactive until its picture child is attached, because the effect hides the
  // children it finds when it is created.
  go->SetActive(false);
  eng::GameObject* picture = Child(*go, "picture", {0, 0});
  go->AddComponent<EatEffectFrames>();
  go->SetActive(true);
  EXPECT_FALSE(picture->activeSelf());
}

TEST_F(EatingTest, ResurrectionMakesTheFighterWholeAgain) {
  Eaten e = MakeEaten({1, 1});
  // The poses are taken before the first bite, as the reference for the comparison after
  // resurrection.
  const eng::Vec3 local0 = e.pieces[0]->transform().localPosition();
  const float rotation1 = e.pieces[1]->transform().localRotation();
  e.detect->OnTriggerEnter(Eater({0, -2}));
  // Writing the ratio directly finishes every effect at once, whatever the single bite above
  // added.
  for (Eatable* all : std::vector<Eatable*>{e.pieces[0], e.pieces[1], e.hide, e.legEffect, e.particles, e.frames})
    all->SetRatio(1);
  e.hide->gameObject().SetActive(false);
  // The pieces spend 0.4 s loose in the simulation, so the checks below cover a real return to the
  // fighter.
  Step(20);
  ASSERT_FALSE(e.pieces[0]->IsAttached());

  // The fighter comes back at (3, 0) instead of (1, 1), which is why the pieces are compared by
  // local pose: they have to follow it to the new place.
  e.creature->Resurect({3, 0}, 0);
  eng::GameObject& root = e.creature->gameObject();
  for (EatEffectBreakOff* p : e.pieces) {
    EXPECT_TRUE(p->IsAttached());
    EXPECT_EQ(p->transform().parent(), &root.transform());
    EXPECT_EQ(p->gameObject().layer(), 0);
    EXPECT_EQ(p->body()->bodyType(), eng::RigidbodyType2D::Static);
    EXPECT_FALSE(p->body()->simulated());
  }
  EXPECT_EQ(e.pieces[0]->transform().localPosition().x, local0.x) << "back exactly where it started";
  EXPECT_EQ(e.pieces[0]->transform().localPosition().y, local0.y);
  EXPECT_FLOAT_EQ(e.pieces[1]->transform().localRotation(), rotation1);
  EXPECT_TRUE(e.hide->gameObject().activeSelf()) << "an inactive hidden piece is shown again";
  EXPECT_FLOAT_EQ(e.leg->Length(), 0.8f);
  EXPECT_FALSE(e.particles->HasPlayed());
  EXPECT_FALSE(e.particles->_particles->isPlaying());
  EXPECT_EQ(Frame(e), 0);
}

TEST_F(EatingTest, DestroyingTheFighterDestroysItsBrokenOffPieces) {
  Eaten e = MakeEaten();
  // Breaking off clears the piece's parent, so destroying the fighter's hierarchy would not reach
  // it. The fighter has to take its loose pieces along by other means.
  e.pieces[0]->SetRatio(1);
  ASSERT_EQ(e.pieces[0]->transform().parent(), nullptr);
  eng::Ref<EatEffectBreakOff> loose(e.pieces[0]);
  eng::Destroy(&e.creature->gameObject());
  // Destruction takes effect as the frame runs, and the reference reads as empty afterwards.
  Step();
  EXPECT_FALSE(loose) << "the piece at the scene root went with its fighter";
}

TEST_F(EatingTest, APushBreaksOneRandomPieceOffAndTheListGrowsBackOnResurrection) {
  Creature* pusher = Fighter("pusher", {-3, 0});
  Creature* target = Fighter("target", {0, 0}, "Enemy", false);
  eng::GameObject& root = target->gameObject();
  auto* receiver = root.AddComponent<PushForceReceiver>();
  std::vector<EatEffectBreakOff*> pieces;
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* piece = Child(root, "piece" + std::to_string(i), {0, 0.4f});
    piece->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    piece->AddComponent<eng::BoxCollider2D>();
    pieces.push_back(piece->AddComponent<EatEffectBreakOff>());
    receiver->_targets.emplace_back(pieces.back());
  }
  auto* hide = Child(root, "ear", {0, 0.6f})->AddComponent<EatEffectHide>();
  root.SetActive(true);
  Step();
  auto push = [&] {
    // Angle 0 points along +x, away from the pusher at x = -3, which fixes the direction the
    // broken piece is expected to fly in.
    target->pushForce->GetPushForceFromAnother(0, 1000, 1, &pusher->gameObject(), 1, false);
    Step();
  };
  auto broken = [&] {
    int n = 0;
    for (EatEffectBreakOff* p : pieces) n += p->IsAttached() ? 0 : 1;
    return n;
  };

  push();
  EXPECT_EQ(broken(), 1) << "one piece per push";
  EXPECT_EQ(receiver->_targets.size(), 1u);
  EXPECT_TRUE(hide->gameObject().activeSelf()) << "a push touches no other effect";
  // The choice is random, so the test looks up which piece came off instead of assuming one.
  EatEffectBreakOff* first = pieces[0]->IsAttached() ? pieces[1] : pieces[0];
  EXPECT_GT(first->body()->velocity().x, 0) << "thrown along the push";
  EXPECT_GT(first->body()->velocity().y, 0) << "and upwards";
  // The first of these two pushes takes the last piece; the second meets an empty list and must do
  // nothing.
  push();
  push();
  EXPECT_EQ(broken(), 2);
  EXPECT_TRUE(receiver->_targets.empty());

  target->Resurect({0, 0}, 0);
  EXPECT_EQ(broken(), 0);
  EXPECT_EQ(receiver->_targets.size(), 2u) << "the pieces grown back break off again";
  // The count alone would not show that the regrown entries work, so one more push has to break a
  // piece off again.
  push();
  EXPECT_EQ(broken(), 1);
}

}  // namespace

/*
 * Checks how fighters are presented: look direction, blinks and attack poses, the overhead canvas,
 * the speech bubble, the XP pop-up and the place where equipment is attached. The look tests drive
 * a small state machine owned by the fixture and read back its current state or its LookRatio
 * parameter after a Step. The XP tests extend that fixture with a store, a stat and a feedback
 * hub, then follow a death through to the amounts and the pop-up text. Time is counted in steps of
 * 0.02 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/anim/AnimTestSupport.h"
#include "FighterFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextRenderer.h"
#include "game/fighters/effects/CreatureAnimation.h"
#include "game/fighters/effects/CreatureCanvas.h"
#include "game/fighters/effects/CreatureSpeech.h"
#include "game/fighters/enemies/CreatureXP.h"
#include "game/fighters/effects/DeathEffectInstantiator.h"
#include "game/fighters/enemies/EnemyAnimation.h"
#include "game/fighters/body/Equipment.h"
#include "game/fighters/body/EquipmentItem.h"
#include "game/world/effects/LevelHitFeedback.h"

namespace {

using eng::AnimatorParameterType;
using eng::Vec2;

// The transition has a single condition, so the named trigger alone moves the machine to the
// target state.
eng::AnimatorTransition On(const char* trigger, const char* to) {
  eng::AnimatorTransition t;
  t.to = to;
  t.conditions = {{trigger, eng::AnimatorConditionMode::If, 0}};
  return t;
}

struct CreatureLooksTest : test::FighterTest {
  CreatureLooksTest() {
    machine.name = "Looks";
    machine.parameters = {{"LookRatio", AnimatorParameterType::Float},
                          {"Blink", AnimatorParameterType::Trigger},
                          {"HitBlink", AnimatorParameterType::Trigger},
                          {"Attack", AnimatorParameterType::Trigger}};
    // The three target states have no transitions out, so the first trigger to fire is latched. A
    // test can run many more steps and still read which one it was.
    machine.states = {{"Open",
                       nullptr,
                       1,
                       {On("Blink", "Blinked"), On("HitBlink", "HitBlinked"), On("Attack", "Attacking")}},
                      {"Blinked", nullptr, 1, {}},
                      {"HitBlinked", nullptr, 1, {}},
                      {"Attacking", nullptr, 1, {}}};
    machine.defaultState = "Open";
  }
  // A look animation of type A on fighter c, driving a state machine.
  template <class A = CreatureAnimation>
  A* Looks(Creature* c) {
    // The animator is added first and linked by hand. Several fighters can share the fixture's one
    // controller, because the current state is read from each fighter's own animator. A test that
    // must set further fields before the start calls this on an inactive fighter.
    auto* animator = c->gameObject().AddComponent<eng::Animator>();
    animator->controller = &machine;
    A* looks = c->gameObject().template AddComponent<A>();
    looks->animator = animator;
    return looks;
  }
  static std::string State(CreatureAnimation* a) { return a->animator->currentStateInfo().name; }

  eng::AnimatorController machine;
};

// The look is the rotation, as a share of a full turn, minus angle / 360, wrapped into the range
// from 0 up to 1. For example 0.25 - 90/360 = 0, while 0.5 - 270/360 = -0.25 wraps to 0.75.
TEST_F(CreatureLooksTest, LookRatioWrapsTheRotationAgainstTheTargetAngle) {
  struct Case {
    float rotationRatio, angle, look;
  } cases[] = {{0.9f, 0, 0.9f}, {0, 90, 0.75f}, {0.25f, 90, 0}, {-0.25f, 0, 0.75f}, {0.5f, 270, 0.75f}};
  for (const Case& k : cases)
    EXPECT_NEAR(CreatureAnimation::LookValue(k.rotationRatio, k.angle), k.look, 1e-5f)
        << k.rotationRatio << " against " << k.angle;
}

TEST_F(CreatureLooksTest, LooksAtTheNearestOtherCreatureAndKeepsTheLastLookWhenAlone) {
  Creature* self = Fighter("self", {0, 0});
  CreatureAnimation* looks = Looks(self);
  // The nearer creature lies at 90 degrees and the farther one at 0 degrees, so choosing the wrong
  // one would give a look of 0 instead of 0.75.
  Creature* near = Fighter("near", {0, 3});
  Fighter("far", {6, 0});
  near->Die();  // dead ones are looked at too
  Step();
  EXPECT_NEAR(looks->animator->GetFloat("LookRatio"), 0.75f, 1e-4f) << "straight up: 1 - 90/360";
  // The fighter's own quarter turn cancels the direction of 90 degrees: 0.25 - 0.25 = 0. The far
  // creature would now give 0.25.
  self->transform().SetRotation(90);
  Step();
  EXPECT_NEAR(looks->animator->GetFloat("LookRatio"), 0, 1e-4f) << "turned towards it";
  // The list carries dead creatures too, so the dead neighbour has to go as well before self
  // counts as alone.
  for (Creature* c : Creature::LivingCreatures())
    if (c != self) eng::DestroyImmediate(&c->gameObject());
  Step();
  EXPECT_NEAR(looks->animator->GetFloat("LookRatio"), 0, 1e-4f) << "alone: the last look stays";
}

TEST_F(CreatureLooksTest, BlinksEveryTwoToFourSecondsAndHitBlinksOnlyOnFastContactsWithBodies) {
  Creature* self = Fighter("self", {0, 0});
  CreatureAnimation* looks = Looks(self);
  Step();
  // One step may already have run off the drawn time, hence the 0.02 s allowance on the lower
  // limit.
  EXPECT_GE(looks->TimeToBlink(), 2 - 0.02f);
  EXPECT_LT(looks->TimeToBlink(), 4);
  // The limit of 300 frames is 6 s, beyond the longest wait of 4 s, so a blink that does not come
  // ends the loop and fails the state check.
  int frames = 0;
  while (State(looks) == "Open" && frames < 300) Step(), ++frames;
  EXPECT_EQ(State(looks), "Blinked");
  EXPECT_GE(frames * 0.02f, 2 - 0.05f);
  EXPECT_LE(frames * 0.02f, 4 + 0.05f);

  struct Case {
    const char* what;
    bool otherHasBody;
    float speed;
    bool hitBlink;
  } cases[] = {{"a fast hit on a fighter", true, 6, true},
               {"a static collider never", false, 6, false},
               {"slow contacts do not", true, 1.5f, false}};
  // A case runs 21 steps, about 0.42 s. That is well below the shortest blink wait of 2 s, so an
  // ordinary blink cannot take the machine out of Open first. The fighter and the obstacle are
  // destroyed at the end so that the next case meets neither.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Creature* c = Fighter("c", {0, 0});
    CreatureAnimation* a = Looks(c);
    c->thisRigidbody->SetMass(1000);  // keeps its speed through the contact
    eng::GameObject* other = engine.CreateObject("other");
    // The box is 0.4 wide, so its near face is at x = 1. Unhindered, 20 steps would carry the
    // fighter 2.4 units at speed 6 and 0.6 units at speed 1.5.
    other->transform().SetPosition(Vec2{1.2f, 0});
    other->AddComponent<eng::BoxCollider2D>()->SetSize({0.4f, 4});
    if (k.otherHasBody) other->AddComponent<eng::Rigidbody2D>();
    Step();
    c->thisRigidbody->SetVelocity({k.speed, 0});
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(State(a) == "HitBlinked", k.hitBlink);
    eng::DestroyImmediate(&c->gameObject());
    eng::DestroyImmediate(other);
  }
}

TEST_F(CreatureLooksTest, EnemyAnimationRestsAndShowsAnnouncedAttacks) {
  std::unique_ptr<eng::AnimationClip> attack = animtest::MakeClip("Attack", 1);
  std::unique_ptr<eng::AnimationClip> rest = animtest::MakeClip("Rest", 1, eng::WrapMode::Loop);
  AITemplate* enemy = Fighter<AITemplate>("enemy", {0, 0}, "Enemy", false);
  auto* clips = enemy->gameObject().AddComponent<eng::Animation>();
  clips->clips = {attack.get(), rest.get()};
  // With automatic play off, a playing Rest clip has to come from the EnemyAnimation.
  clips->playAutomatically = false;
  EnemyAnimation* looks = Looks<EnemyAnimation>(enemy);
  looks->_attack = clips;
  enemy->gameObject().SetActive(true);
  Step();
  EXPECT_TRUE(clips->IsPlaying("Rest")) << "rests from the start";
  // The clips are checked directly after this call, so they must switch inside it. The animator
  // state is read one Step later, when the machine has had a frame to take up the trigger.
  enemy->ReadyToAttack();
  EXPECT_TRUE(clips->IsPlaying("Attack"));
  EXPECT_FALSE(clips->IsPlaying("Rest"));
  Step();
  EXPECT_EQ(State(looks), "Attacking");
  enemy->DoneAttacking();
  EXPECT_TRUE(clips->IsPlaying("Rest"));
}

TEST_F(CreatureLooksTest, CanvasFollowsItsFighterWithoutTurningAndGoesWithIt) {
  Creature* c = Fighter("c", {1, 1}, "Untagged", false);
  eng::GameObject* canvasObject = engine.CreateObject("Overhead");
  canvasObject->transform().SetParent(&c->transform(), false);
  canvasObject->transform().SetLocalPosition(Vec2{0, 1.5f});
  auto* canvas = canvasObject->AddComponent<CreatureCanvas>();
  c->gameObject().SetActive(true);
  Step();
  // The canvas leaves the fighter's hierarchy so that it does not inherit rotation. The anchor
  // stays behind as a child and carries the offset instead: (1, 1) + (0, 1.5) = (1, 2.5).
  EXPECT_EQ(canvasObject->transform().parent(), nullptr);
  ASSERT_NE(canvas->Anchor(), nullptr);
  EXPECT_EQ(canvas->Anchor()->name, "CanvasPos");
  EXPECT_EQ(canvas->Anchor()->transform().parent(), &c->transform());
  EXPECT_EQ(canvasObject->transform().position2(), Vec2(1, 2.5f));

  c->transform().SetPosition(Vec2{3, 1});
  // After half a turn the anchor's offset points downwards, so its height is 1 - 1.5 = -0.5.
  c->transform().SetRotation(180);
  Step();
  EXPECT_NEAR(canvasObject->transform().position2().x, 3, 1e-4f);
  EXPECT_NEAR(canvasObject->transform().position2().y, -0.5f, 1e-4f) << "at the anchor, wherever it turned";
  EXPECT_FLOAT_EQ(canvasObject->transform().rotation(), 0) << "never turns";

  // The canvas is no longer a child, so it does not go with the fighter's hierarchy and needs its
  // own removal. The Ref turns false once the object is gone, which a raw pointer could not show.
  eng::Ref<eng::GameObject> alive(canvasObject);
  eng::Destroy(&c->gameObject());
  Step();
  EXPECT_FALSE(alive);
}

TEST_F(CreatureLooksTest, SpeechBubblePopsInHidesByItselfAndAShowDuringTheHideWins) {
  struct Case {
    const char* what;
    bool iconCross;
    bool shownAfterThreeSeconds;
  } cases[] = {{"plain bubble hides after 2 s", false, false}, {"icon cross stays", true, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    eng::GameObject* go = engine.CreateObject("bubble");
    go->SetActive(false);
    // Set while the object is inactive, so the flag is in place before the bubble first wakes.
    go->AddComponent<CreatureSpeech>()->_isIconCross = k.iconCross;
    go->SetActive(true);
    auto* speech = go->GetComponent<CreatureSpeech>();
    EXPECT_FALSE(go->activeSelf()) << "hidden when created";
    speech->Show();
    EXPECT_TRUE(go->activeSelf());
    // By now the pop-in has settled at full scale without tilt, and the plain bubble's 2 s have
    // not yet run out.
    Step(45);  // 0.9 s
    EXPECT_NEAR(go->transform().localScale().x, 1, 1e-3f);
    EXPECT_NEAR(go->transform().localRotation(), 0, 1e-2f);
    Step(105);  // 3 s in all
    EXPECT_EQ(go->activeSelf(), k.shownAfterThreeSeconds);
    EXPECT_EQ(speech->IsVisible(), k.shownAfterThreeSeconds);
    eng::DestroyImmediate(go);
  }

  // The first show is at 0 s, the hide at 0.9 s and the second show at 1.0 s. The checks then fall
  // at 1.6 s and 2.8 s. The latter is past 2.0 s, where the first show's timer would end, but
  // before 3.0 s, where the second one ends.
  eng::GameObject* go = engine.CreateObject("bubble");
  auto* speech = go->AddComponent<CreatureSpeech>();
  speech->Show();
  Step(45);
  speech->Hide();
  Step(5);
  speech->Show();
  Step(30);
  EXPECT_TRUE(go->activeSelf()) << "the interrupted hide does not switch the bubble off";
  EXPECT_TRUE(speech->IsVisible());
  Step(60);  // 1.8 s after the second show: the first show's timer must not hide it early
  EXPECT_TRUE(speech->IsVisible());
}

struct CreatureXPTest : CreatureLooksTest {
  CreatureXPTest() {
    xp._items = {{0}, {100}, {1000}};
    stat.id = "xp_test";
    eng::GameObject* hub = engine.CreateObject("LevelHitFeedback");
    feedback = hub->AddComponent<LevelHitFeedback>();
    eng::GameObject* gain = engine.CreateObject("XPGain");
    gain->transform().SetParent(&hub->transform(), false);
    auto* popUp = gain->AddComponent<LevelHitFeedbackWithText>();
    popUp->text = gain->AddComponent<eng::TextRenderer>();
    feedback->gfxXPGain = popUp;
    // The translation is static and another test sets it to "[VALUE] XP ([VALUE])". Left over,
    // that would turn the expected "+25 XP" into "25 XP (25)".
    CreatureXP::_translation.clear();
  }
  // An enemy with a death fan-out that grants XP from `store`.
  AITemplate* Enemy(XPSystem* store) {
    // The enemy stays inactive until the grant is configured. The store may be null, while the
    // stat is linked either way.
    AITemplate* enemy = Fighter<AITemplate>("enemy", {4, 0}, "Enemy", false);
    auto* grant = enemy->gameObject().AddComponent<CreatureXP>();
    grant->_xpSystem = store;
    grant->_xpStat = &stat;
    grant->_xpAmount = 25;
    enemy->gameObject().AddComponent<DeathEffectInstantiator>();
    enemy->gameObject().SetActive(true);
    return enemy;
  }
  // Searches the hub's active children instead of reading gfxXPGain, so it finds a shown pop-up
  // whether that is the configured object or another one under the hub. Returns null while none is
  // shown.
  LevelHitFeedbackWithText* ShownPopUp() {
    for (eng::Transform* t : feedback->transform().children())
      if (t->gameObject().activeSelf())
        if (auto* p = t->gameObject().GetComponent<LevelHitFeedbackWithText>()) return p;
    return nullptr;
  }

  XPSystem xp;
  Stat stat;
  LevelHitFeedback* feedback = nullptr;
};

TEST_F(CreatureXPTest, DyingEnemyGrantsXPWithAPopUpAboveItsTarget) {
  Fighter("player", {-2, 1}, "Player");
  AITemplate* enemy = Enemy(&xp);
  Step();
  ASSERT_EQ(ShownPopUp(), nullptr);
  // No Step follows, so the XP, the stat and the pop-up must be complete when Die returns. The
  // enemy stands at (4, 0) and the player at (-2, 1), so the two candidate places for the pop-up
  // cannot be confused.
  enemy->Die();
  EXPECT_EQ(xp.GetXP(), 25);
  EXPECT_FLOAT_EQ(stat.Amount(), 25);
  LevelHitFeedbackWithText* popUp = ShownPopUp();
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->text->text, "+25 XP") << "the fallback while the term has no translation";
  EXPECT_EQ(popUp->transform().position2(), Vec2(-2, 2)) << "one unit above the player";
}

// The stat and the pop-up are set up here as well, so a null store has to stop those parts of the
// grant too.
TEST_F(CreatureXPTest, WithoutAnXPStoreNothingHappens) {
  Fighter("player", {-2, 1}, "Player");
  AITemplate* enemy = Enemy(nullptr);
  Step();
  enemy->Die();
  EXPECT_EQ(xp.GetXP(), 0);
  EXPECT_FLOAT_EQ(stat.Amount(), 0);
  EXPECT_EQ(ShownPopUp(), nullptr);
}

// Replacing just the first tag would leave "7 XP ([VALUE])".
TEST_F(CreatureXPTest, PopUpTextReplacesEveryValueTag) {
  CreatureXP::_translation = "[VALUE] XP ([VALUE])";
  EXPECT_EQ(CreatureXP::PopUpText(7), "7 XP (7)");
}

TEST_F(CreatureLooksTest, EquipmentFindsItsContainerByDottedPath) {
  eng::GameObject* root = engine.CreateObject("Fighter");
  auto* equipment = root->AddComponent<Equipment>();
  eng::GameObject* body = engine.CreateObject("Body");
  body->transform().SetParent(&root->transform(), false);
  eng::GameObject* waist = engine.CreateObject("Waist");
  waist->transform().SetParent(&body->transform(), false);
  waist->transform().SetLocalPosition(Vec2{0, -0.3f});
  // The container is the object that the item should end up under. In the last case Belly does not
  // exist, so the search stops at Body, the last part it found, and logs. It does not go on to
  // look for Waist, although that is a child of Body.
  struct Case {
    const char* path;
    eng::GameObject* container;
    bool logged;
  } cases[] = {{"", root, false},
               {"Body", body, false},
               {"Body.Waist", waist, false},
               {"Body.Belly.Waist", body, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    // Cleared for each case so that a message from one path cannot satisfy the check for another.
    log.Clear();
    eng::GameObject* itemObject = engine.CreateObject("Belt");
    // Scale and position start away from their defaults, so the checks can tell what Equip resets,
    // the local position, from what it keeps, the local scale.
    itemObject->transform().SetLocalScale({0.5f, 0.5f});
    itemObject->transform().SetPosition(Vec2{7, 7});
    auto* item = itemObject->AddComponent<EquipmentItem>();
    item->path = k.path;
    equipment->Equip(*item);
    EXPECT_EQ(itemObject->transform().parent(), &k.container->transform());
    EXPECT_EQ(itemObject->transform().localPosition().xy(), Vec2(0, 0));
    EXPECT_EQ(itemObject->transform().localScale(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(log.Contains(std::string("Unable to find ") + k.path), k.logged);
  }
}

}  // namespace

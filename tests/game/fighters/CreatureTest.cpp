/*
 * Checks the life cycle of a creature: leaving the arena or touching a danger zone kills it once
 * with a recorded cause, and Resurect brings it back at once or eases it to a place while its body
 * is not simulated. Tests set a position or velocity, advance in steps of 0.02 s and watch OnDead
 * and ResurectDone. Others cover the static switch that freezes creatures, the gravity restored
 * after poison, and the nearest-creature query, which is compared with a plain scan of the same
 * list. The arena is shared state, so a test that loads a scene makes it again before relying on
 * arena deaths.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FighterFixture.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/framework/pause/PauseManager.h"
#include "game/framework/pause/PauseableRigidbody.h"

namespace {

using eng::Vec2;

// Counts the resettable calls below a fighter.
class ResetProbe : public eng::Component, public IResetableEffect, public IHit {
  ENG_TYPE(ResetProbe, eng::Component)
 public:
  int reverts = 0;
  std::vector<float> hits;
  void Revert() override { ++reverts; }
  void Hit(float amount) override { hits.push_back(amount); }
};

struct CreatureTest : test::FighterTest {
  struct Deaths {
    int count = 0;
    Vec2 where;
  };
  // Subscribes to OnDead and records into the fixture's own deaths member. The count runs over the
  // whole test, and the place is that of the latest death.
  Deaths Watch(Creature* c) {
    c->OnDead.Add([this](Creature*, Vec2 p) { ++deaths.count, deaths.where = p; });
    return {};
  }
  Deaths deaths;
};

TEST_F(CreatureTest, LeavingTheArenaKillsOnceWithCauseOne) {
  Creature* c = Fighter("enemy", {ARENA_RADIUS - 1, 0});
  Watch(c);
  // A speed of 10 is 0.2 units per step. Four steps cover 0.8 of the 1 unit to the rim, and the
  // next ten carry the fighter across it.
  c->thisRigidbody->SetVelocity({10, 0});
  Step(4);
  EXPECT_EQ(deaths.count, 0) << "still inside";
  Step(10);
  EXPECT_EQ(deaths.count, 1);
  EXPECT_TRUE(c->HasDied());
  EXPECT_GE(deaths.where.length(), ARENA_RADIUS) << "on the rim counts as outside";
  EXPECT_EQ(BrumloEvent::Instance()->diedFlg, Creature::DEATH_CAUSE_ARENA);
  EXPECT_EQ(c->gameObject().layer(), DEAD_LAYER);
  Step(20);
  EXPECT_EQ(deaths.count, 1) << "a dead creature dies once";
}

TEST_F(CreatureTest, WithoutAnArenaNoPlaceIsOutside) {
  // Destroyed at once, so the arena is already gone when the creature takes its first step.
  eng::DestroyImmediate(&MaskContainer::script()->gameObject());
  Creature* c = Fighter("enemy", {ARENA_RADIUS + 5, 0});
  Step(5);
  EXPECT_FALSE(c->HasDied());
}

TEST_F(CreatureTest, ADangerTriggerKillsWithCauseTwoAndTheFirstCauseStays) {
  Creature* c = Fighter("enemy", {0, 0});
  Watch(c);
  eng::GameObject* pit = engine.CreateObject("pit");
  pit->SetLayer(DANGER_LAYER);
  pit->transform().SetPosition(Vec2{3, 0});
  auto* zone = pit->AddComponent<eng::BoxCollider2D>();
  zone->SetSize({1, 4});
  zone->SetIsTrigger(true);
  eng::GameObject* harmless = engine.CreateObject("harmless");
  harmless->transform().SetPosition(Vec2{1.5f, 0});
  auto* other = harmless->AddComponent<eng::BoxCollider2D>();
  other->SetSize({0.2f, 4});
  other->SetIsTrigger(true);

  // The fighter meets the harmless trigger, at x = 1.4 to 1.6, before the pit, at x = 2.5 to 3.5.
  // A death at the first one would lie short of 1.4, outside the accepted range of 1.5 to 2.5.
  c->thisRigidbody->SetVelocity({8, 0});
  for (int i = 0; i < 60 && deaths.count == 0; ++i) Step();
  EXPECT_EQ(deaths.count, 1);
  EXPECT_NEAR(deaths.where.x, 2, 0.5f) << "killed by the pit, not by the harmless trigger";
  EXPECT_EQ(BrumloEvent::Instance()->diedFlg, Creature::DEATH_CAUSE_DANGER);
  // A dead body can still move. Crossing the rim now must neither raise OnDead again nor overwrite
  // the danger cause with the arena one.
  c->thisRigidbody->SetVelocity({40, 0});
  Step(30);  // flies out of the arena too
  EXPECT_EQ(deaths.count, 1);
  EXPECT_EQ(BrumloEvent::Instance()->diedFlg, Creature::DEATH_CAUSE_DANGER);
}

TEST_F(CreatureTest, ResurrectionAtOnceTeleportsRefillsAndRestoresGravity) {
  ResetProbe* probe = nullptr;
  Creature* fresh = nullptr;
  {
    // The object stays inactive until gravity 0 is stored, so the creature starts with it. That is
    // the value the resurrection returns to, not the -0.6 set on the body later.
    eng::GameObject* go = engine.CreateObject("fresh");
    go->SetActive(false);
    go->transform().SetPosition(Vec2{5, 0});
    go->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);  // as every fighter template stores it
    go->AddComponent<eng::CircleCollider2D>();
    go->AddComponent<PushForce>();
    fresh = go->AddComponent<Creature>();
    eng::GameObject* child = engine.CreateObject("effect");
    child->transform().SetParent(&go->transform(), false);
    probe = child->AddComponent<ResetProbe>();
    child->SetActive(false);  // inactive effects are still called
    go->SetActive(true);
  }
  Step();
  // A force of 900 reaches the probe as (900 - 500) / 4000 = 0.1. The hit also costs life, so that
  // the 100 read at the end shows a refill.
  fresh->pushForce->GetPushForceFromAnother(0, 900, 1, nullptr, 1, false);
  EXPECT_EQ(probe->hits, (std::vector<float>{0.1f}));
  fresh->thisRigidbody->SetVelocity({3, 4});
  fresh->thisRigidbody->SetGravityScale(-0.6f);
  int done = 0;
  fresh->ResurectDone.Add([&] { ++done; });
  // With a duration of 0 the whole resurrection happens inside the call, so the results are read
  // without a Step. The creature was still alive, hence the false wasDeadUponResurect.
  fresh->Resurect({2, 3}, 0);
  EXPECT_FALSE(fresh->wasDeadUponResurect);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(fresh->transform().position2(), Vec2(2, 3));
  EXPECT_EQ(fresh->thisRigidbody->velocity(), Vec2(0, 0));
  EXPECT_EQ(fresh->thisRigidbody->gravityScale(), 0) << "a resurrected fighter gets the gravity it was made with";
  EXPECT_EQ(fresh->pushForce->GetLife(), 100);
  EXPECT_EQ(probe->reverts, 1);
}

TEST_F(CreatureTest, EasedResurrectionStaysDeadHeldAndArrivesEased) {
  Creature* c = Fighter("player", {ARENA_RADIUS + 2, 0});
  Watch(c);
  Step();
  ASSERT_TRUE(c->HasDied());
  int done = 0;
  c->ResurectDone.Add([&] { ++done; });
  // For the length of the ease the creature counts as dead and its body is off, so that physics
  // cannot pull it from its path and the arena test cannot kill it on the way in.
  c->Resurect({0, 0}, 0.5f);
  EXPECT_TRUE(c->wasDeadUponResurect);
  EXPECT_FALSE(c->thisRigidbody->simulated()) << "held while carried";
  Step(6);  // 0.12 s: r = 0.24 -> e = 4 r^3 = 0.055
  EXPECT_TRUE(c->HasDied());
  EXPECT_EQ(done, 0);
  const float x = c->transform().position2().x;
  // The cubic start has covered about 5.5 percent of the way, so the body has moved inwards but is
  // still beyond the rim. A linear ease would already have covered 24 percent.
  EXPECT_GT(x, ARENA_RADIUS);
  EXPECT_LT(x, ARENA_RADIUS + 2);
  // A second ease restarts from where the body is.
  c->Resurect({0, 5}, 0.2f);
  // This is 0.16 s of the new 0.2 s ease, so it has not arrived. Six more steps make 0.28 s. The
  // callback then counts one arrival, at the second target, and none for the replaced ease.
  Step(8);
  EXPECT_EQ(done, 0);
  Step(6);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(c->HasDied());
  EXPECT_TRUE(c->thisRigidbody->simulated());
  EXPECT_NEAR(c->transform().position2().x, 0, 1e-4f);
  EXPECT_NEAR(c->transform().position2().y, 5, 1e-4f);
  EXPECT_EQ(deaths.count, 1) << "no second death while being carried in from outside";
}

// An eased resurrection that begins while the fighter's pause layer is paused holds still until the
// resume, then arrives with its body simulated again, with or without a pause adapter on the body.
TEST_F(CreatureTest, AnEasedResurrectionBegunInAPauseEndsWithTheBodyOn) {
  PauseLayer game;
  auto* pause = engine.CreateObject("Pause")->AddComponent<PauseManager>();
  pause->SetDefaultLayer(&game);
  pause->allLayers = {&game};
  // With the adapter, both the carry and the pause can hold the body, and it must come back on
  // when both have let go. Without it, the carry alone has to switch the body on again.
  for (const bool adapter : {false, true}) {
    SCOPED_TRACE(adapter ? "with a pause adapter" : "without a pause adapter");
    Creature* c = Fighter("fighter", {ARENA_RADIUS + 2, 0}, "Untagged", false);
    if (adapter) c->gameObject().AddComponent<PauseableRigidbody>();
    c->gameObject().SetActive(true);
    Step();
    ASSERT_TRUE(c->HasDied());
    pause->PauseAll();
    int done = 0;
    c->ResurectDone.Add([&] { ++done; });
    c->Resurect({0, 0}, 0.2f);
    // At 0.4 s this is twice the length of the ease, which would have ended if it ran during the
    // pause.
    Step(20);
    EXPECT_EQ(done, 0) << "the ease stands still in the pause";
    EXPECT_FALSE(c->thisRigidbody->simulated());
    pause->ResumeAll();
    EXPECT_FALSE(c->thisRigidbody->simulated()) << "still held: the carry has not ended";
    Step(15);
    ASSERT_EQ(done, 1);
    EXPECT_TRUE(c->thisRigidbody->simulated()) << "the body is switched on again";
    // Five steps at speed 2 are 0.2 units, above the 0.1 asked for. This checks that the body
    // really moves, beyond its simulated flag being set.
    c->thisRigidbody->SetVelocity({2, 0});
    Step(5);
    EXPECT_GT(c->transform().position2().x, 0.1f) << "and moves under physics";
    // A later pause and resume still stop and free it.
    pause->PauseAll();
    // The body is expected to stop with the pause when it has the adapter; without one, this check
    // accepts either state.
    EXPECT_FALSE(c->thisRigidbody->simulated() && adapter);
    pause->ResumeAll();
    EXPECT_TRUE(c->thisRigidbody->simulated());
    eng::DestroyImmediate(&c->gameObject());
  }
}

TEST_F(CreatureTest, FreezeSwitchHoldsLaterCreaturesButNotALaterScene) {
  // The scene builders are empty, so each load below is followed by MakeArena. With no arena no
  // place counts as outside, and the expected deaths could not happen.
  eng::SceneManager::RegisterScene("fight", [](eng::Scene&) {});
  eng::SceneManager::RegisterScene("next", [](eng::Scene&) {});
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("fight"));
  MakeArena();
  // Already outside the rim, so a single unfrozen step is enough to kill it.
  Creature* early = Fighter("early", {ARENA_RADIUS + 1, 0});
  Creature::SetActive(false);
  Creature* late = Fighter("late", {ARENA_RADIUS + 1, 3});
  Step(3);
  EXPECT_FALSE(early->HasDied()) << "frozen: no arena test";
  EXPECT_FALSE(late->HasDied()) << "a creature starting while frozen stays frozen";
  Creature::SetActive(true);
  Step();
  EXPECT_TRUE(early->HasDied());
  EXPECT_TRUE(late->HasDied());

  Creature::SetActive(false);
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("next"));
  MakeArena();
  // Nothing calls SetActive(true) after the load, so a death here shows that the scene change
  // itself cleared the switch.
  Creature* next = Fighter("next", {ARENA_RADIUS + 1, 0});
  Step(2);
  EXPECT_TRUE(Creature::Active()) << "the switch died with the scene that set it";
  EXPECT_TRUE(next->HasDied());
}

TEST_F(CreatureTest, PoisonRestoresTheGravityItFound) {
  Creature* c = Fighter("player", {0, 0});
  auto* arrow = c->gameObject().AddComponent<ArrowMovement>();
  eng::Rigidbody2D* body = c->thisRigidbody.Get();
  body->SetGravityScale(2);
  arrow->ApplyPoison();
  EXPECT_FLOAT_EQ(body->gravityScale(), -1.2f);
  arrow->ApplyPoison();  // a refresh changes nothing more
  EXPECT_FLOAT_EQ(body->gravityScale(), -1.2f);
  // This tells a remembered gravity from a recomputed one: dividing the current 1 by -0.6 would
  // give about -1.67 instead of 2.
  body->SetGravityScale(1);  // a power-up's fixed restore in between
  arrow->RemovePoison();
  arrow->RemovePoison();
  EXPECT_FLOAT_EQ(body->gravityScale(), 2) << "exactly what the poison found";
  arrow->RemovePoison();
  EXPECT_FLOAT_EQ(body->gravityScale(), 2) << "an unmatched removal changes nothing";
}

}  // namespace

namespace {

// The nearest by a plain scan of the list: the first of the nearest, as the query promises.
Creature* ScanForClosest(Vec2 pos, const eng::GameObject* exclude, bool excludeDead) {
  // Stays null when the list is empty or no creature passes the filter. The distance has no
  // meaning until a best creature is set.
  Creature* best = nullptr;
  float bestDistance = 0;
  for (Creature* c : Creature::LivingCreatures()) {
    // A null exclude matches no creature, and dead ones count unless excludeDead is set.
    if (&c->gameObject() == exclude || (excludeDead && c->HasDied())) continue;
    const float d = Vec2::Distance(c->transform().position2(), pos);
    // The strict comparison keeps the earlier creature on a tie. With <= the last one would win
    // and the scan would disagree with the query.
    if (!best || d < bestDistance) best = c, bestDistance = d;
  }
  return best;
}

}  // namespace

TEST_F(CreatureTest, ClosestCreatureIsTheFirstNearestWhateverMovesStartsOrGoes) {
  std::vector<Creature*> all;
  uint32_t seed = 5;
  // A fixed seed and unsigned wrap-around give the same positions on each run. The top 12 bits are
  // used, 0 to 4095: the first seed becomes 1022226848, whose shifted value 974 gives 974 / 256 -
  // 8 = -4.195. The largest result is just under 8.
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 20) / 256.0f - 8;  // -8 .. 8 in steps of 1/256: ties happen
  };
  // Braces evaluate the two calls from left to right, so x is drawn before y. Without that order
  // the positions could differ between compilers.
  for (int i = 0; i < 40; ++i) all.push_back(Fighter("f" + std::to_string(i), {next(), next()}));
  all.push_back(Fighter("twin", {20, 20}));
  eng::GameObject* platform = engine.CreateObject("platform");
  // Parented so that moving the platform later shifts f7 without touching its own transform, which
  // a cached position could miss.
  all[7]->transform().SetParent(&platform->transform());
  Step();
  // Moved after the step and queried without another one, so the query has to notice a position
  // set directly by code.
  all.back()->transform().SetPosition(all[3]->transform().position2());  // a tie with f3, which started first
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    for (int q = 0; q < 60; ++q) {
      // The first 41 queries stand on the creatures in the vector. Even ones exclude that creature
      // and so look for its neighbour, while odd ones leave it in at distance 0. The other 19 use
      // random points.
      const Vec2 pos = q < 41 ? all[static_cast<size_t>(q)]->transform().position2() : Vec2{next(), next()};
      const eng::GameObject* exclude =
          q < 41 && q % 2 == 0 ? &all[static_cast<size_t>(q)]->gameObject() : nullptr;
      for (bool excludeDead : {false, true})
        EXPECT_EQ(Creature::GetClosestCreature(pos, exclude, excludeDead),
                  ScanForClosest(pos, exclude, excludeDead))
            << "query " << q;
    }
  };
  check("after the first step");
  EXPECT_EQ(Creature::GetClosestCreature(all[3]->transform().position2(), nullptr, false), all[3])
      << "f3 first";
  // Puts f10 within 0.01 of f20, so a query that still used the old place of f10 would be likely
  // to pick another neighbour.
  all[10]->transform().SetPosition(all[20]->transform().position2() + Vec2{0.01f, 0});
  check("one moved by code");
  platform->transform().SetPosition(Vec2{3, -2});
  check("a parent moved");
  // Death leaves f12 in place, so the two excludeDead settings can now give different answers
  // around it.
  all[12]->Die();
  check("one died");
  eng::Destroy(&all[15]->gameObject());
  Step();
  // The check reads each entry of the vector, so the slot of the destroyed creature is pointed at
  // a living object. The vector keeps its 41 entries, which the query indices rely on.
  all[15] = all[16];
  // Not added to the vector: the query and the scan both find it through the creature list.
  Fighter("late", {0.5f, 0.5f});
  Step(3);
  check("one gone, one more, three steps");
}

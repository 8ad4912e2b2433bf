/*
 * Checks what a fighter shows when it is hit and when it dies, by driving real fighters through
 * pushes, collisions and deaths in the headless arena. A hit reaches the blink and the burst
 * through PushForce, while a death goes through Creature, which passes it on to the death
 * components among its children. Effects are attached while the fighter is inactive and come to
 * life when it is activated, so they find their creature at that point. Markers and bursts are
 * copied from templates kept outside the scene, which the tests own and must keep alive while they
 * are in use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/effects/CreatureDeathColorLineRenderer.h"
#include "game/fighters/effects/CreatureDeathColorSprite.h"
#include "game/fighters/body/DeathDetection.h"
#include "game/fighters/effects/DeathEffect.h"
#include "game/fighters/effects/DeathEffectCross.h"
#include "game/fighters/effects/DeathEffectInstantiator.h"
#include "game/fighters/effects/HitEffect.h"
#include "game/fighters/effects/HitFlashEffect.h"

namespace {

using eng::Color;
using eng::Vec2;

// Records the deaths it is told of, into a shared log, under its own name.
class DeathProbe : public eng::Component, public IDeath {
  ENG_TYPE(DeathProbe, eng::Component)
 public:
  // Several probes may share one log to record the order of calls. Without a log the probe still
  // stores the creature and the place.
  std::vector<std::string>* calls = nullptr;
  Creature* creature = nullptr;
  Vec2 where;
  void Died(Creature* c, Vec2 pos) override {
    if (calls) calls->push_back(gameObject().name);
    creature = c;
    where = pos;
  }
};

struct HitAndDeathEffectsTest : test::FighterTest {
  // A child object of `parent`, active or not.
  eng::GameObject* Child(Creature* parent, const std::string& name, bool active = true) {
    eng::GameObject* go = engine.CreateObject(name);
    go->transform().SetParent(&parent->transform(), false);
    go->SetActive(active);
    return go;
  }
  // A fighter whose child sprite blinks on hits.
  HitFlashEffect* FlashingFighter(Creature** out) {
    eng::GameObject* go = engine.CreateObject("fighter");
    // The sprite child and its flash are added before activation, so the flash finds the fighter
    // above it when it is created.
    go->SetActive(false);
    go->AddComponent<eng::Rigidbody2D>();
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
    go->AddComponent<PushForce>();
    Creature* c = go->AddComponent<Creature>();
    eng::GameObject* look = engine.CreateObject("look");
    look->transform().SetParent(&go->transform(), false);
    look->AddComponent<eng::SpriteRenderer>()->color = Color{0.2f, 0.4f, 0.6f, 1};
    HitFlashEffect* flash = look->AddComponent<HitFlashEffect>();
    go->SetActive(true);
    Step();
    *out = c;
    return flash;
  }
  static constexpr float FRAME = 0.02f;
  static float Alpha(HitFlashEffect* f) { return f->GetComponent<eng::SpriteRenderer>()->color.a; }
  // A push of force 500 + 4000 x share takes `share` of a full life of 100.
  static void HitFor(Creature* c, float share) {
    // A share of 0.1 is a push of 900, and the whole life is 4500. The pusher is null because only
    // the force matters here.
    c->pushForce->GetPushForceFromAnother(0, 500 + 4000 * share, 1, nullptr, 1, false);
  }
};

TEST_F(HitAndDeathEffectsTest, HitBlinkLastsByLifeLostWithAFloor) {
  // The blink lasts 0.25 s x the share of life lost, but at least 0.15 s. The middle row shows the
  // floor still winning at 0.125 s.
  struct Case {
    const char* what;
    float share;
    float seconds;
  } cases[] = {
      {"a tenth of life: the 0.15 s floor", 0.1f, 0.15f},
      {"half a life: 0.125 s is below the floor too", 0.5f, 0.15f},
      {"the whole life: 0.25 s", 1.0f, 0.25f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Creature* c = nullptr;
    HitFlashEffect* flash = FlashingFighter(&c);
    HitFor(c, k.share);
    EXPECT_FLOAT_EQ(Alpha(flash), 0) << "transparent right after the hit";
    int frames = 0;
    float last = 0;
    // The limit of 100 frames ends the loop if the blink does not finish, so a failure is reported
    // instead of hanging.
    while (Alpha(flash) < 1 && frames < 100) {
      Step();
      ++frames;
      EXPECT_GT(Alpha(flash), last) << "fades in on every frame";
      last = Alpha(flash);
    }
    // Time passes in steps of 0.02 s, so the blink ends on the first frame at or past its length:
    // 0.15 s takes about 8 frames, or 0.16 s. One frame of tolerance covers this.
    EXPECT_NEAR(frames * FRAME, k.seconds, FRAME + 1e-4f);
    EXPECT_FLOAT_EQ(Alpha(flash), 1);
    const Color rgb = flash->GetComponent<eng::SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(rgb.g, 0.4f) << "only the alpha blinks";
    // Every case builds its fighter at the origin, so the old one has to go at once or the next
    // would overlap it.
    eng::DestroyImmediate(&c->gameObject());
  }
}

TEST_F(HitAndDeathEffectsTest, HitBlinkRestartsOnANewHitAndStandsStillWhilePaused) {
  Creature* c = nullptr;
  HitFlashEffect* flash = FlashingFighter(&c);
  HitFor(c, 1);
  // Six frames are 0.12 s, about halfway through the 0.25 s blink.
  Step(6);
  const float mid = Alpha(flash);
  EXPECT_GT(mid, 0);
  HitFor(c, 1);
  EXPECT_FLOAT_EQ(Alpha(flash), 0) << "a new hit starts again from transparent";
  Step(6);
  // Equal alpha after equally many frames shows that the second blink ran from its own start and
  // kept no time from the first.
  EXPECT_FLOAT_EQ(Alpha(flash), mid);
  flash->Pause();
  // These 0.6 s are more than the whole blink, so it would have finished had the pause not held
  // it.
  Step(30);
  EXPECT_FLOAT_EQ(Alpha(flash), mid) << "paused: its clock reads 0";
  flash->Resume();
  Step(10);
  EXPECT_FLOAT_EQ(Alpha(flash), 1);
}

TEST_F(HitAndDeathEffectsTest, PushForceMakesOneBurstInItsColourAndMovesItToEveryHit) {
  // The template is detached from the scene, so the later count of HitEffect objects sees only the
  // instance made from it.
  std::unique_ptr<eng::GameObject> templ = eng::Engine::CreateDetached("Spark");
  auto* particles = templ->AddComponent<eng::ParticleSystem>();
  particles->settings().looping = false;
  particles->settings().duration = 0.2f;
  HitEffect* burstTemplate = templ->AddComponent<HitEffect>();
  burstTemplate->_particles = particles;

  Creature* a = Fighter("a", {-1.2f, 0});
  Creature* b = Fighter("b", {1.2f, 0});
  a->pushForce->_hitEffect = burstTemplate;
  a->pushForce->color = Color{1, 0.5f, 0, 1};
  int received = 0;
  b->pushForce->ForceReceived.Add([&](float, Vec2, float, float, eng::GameObject*) { ++received; });
  a->thisRigidbody->SetVelocity({10, 0});
  // The loop stops in the very frame of the hit, so the checks below see the burst just as it was
  // fired. The bodies start 1.4 apart, edge to edge, and close at 10 per second, so this takes
  // about 7 frames.
  for (int i = 0; i < 30 && received == 0; ++i) Step();
  ASSERT_EQ(received, 1);
  HitEffect* burst = a->pushForce->GetHitEffectInstance();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->color, (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(burst->_particles->settings().startColorMin, (Color{1, 0.5f, 0, 1}));
  EXPECT_FALSE(burst->_particles->settings().playOnCreate);
  EXPECT_TRUE(burst->_particles->isPlaying()) << "fired in the frame it was made";
  // The target has a radius of 0.5, so its near edge lies that far to the left of its centre.
  EXPECT_NEAR(burst->transform().position2().x, b->transform().position2().x - 0.5f, 0.3f)
      << "at the contact point";
  EXPECT_GT(burst->forceRatio, 0.2f);

  // The burst lasts 0.2 s and does not loop, so 0.6 s is ample for it to end.
  Step(30);
  EXPECT_FALSE(burst->_particles->isPlaying()) << "plays once per hit";
  // The second target stands at y = 5, clear of the first, so the burst's height tells which hit
  // it belongs to.
  Creature* d = Fighter("d", {1.2f, 5});
  d->pushForce->ForceReceived.Add([&](float, Vec2, float, float, eng::GameObject*) { ++received; });
  a->thisRigidbody->SetPosition({-1.2f, 5});
  a->thisRigidbody->SetVelocity({10, 0});
  for (int i = 0; i < 30 && received == 1; ++i) Step();
  ASSERT_EQ(received, 2);
  EXPECT_EQ(a->pushForce->GetHitEffectInstance(), burst) << "one instance per fighter";
  EXPECT_EQ(engine.FindObjectsOfType<HitEffect>().size(), 1u);
  EXPECT_NEAR(burst->transform().position2().y, 5, 0.3f) << "moved to the new hit";

  eng::Destroy(&a->gameObject());
  Step();
  EXPECT_TRUE(engine.FindObjectsOfType<HitEffect>().empty()) << "the burst goes with its fighter";
}

TEST_F(HitAndDeathEffectsTest, DeathFansOutToEveryDeathComponentAndLeavesAMarker) {
  std::unique_ptr<eng::GameObject> markerTemplate = eng::Engine::CreateDetached("Cross");
  DeathEffect* marker = markerTemplate->AddComponent<DeathEffect>();

  eng::GameObject* go = engine.CreateObject("enemy");
  go->SetActive(false);
  go->transform().SetPosition(Vec2{2, 1});
  go->AddComponent<eng::Rigidbody2D>();
  go->AddComponent<PushForce>();
  Creature* c = go->AddComponent<Creature>();
  std::vector<std::string> calls;
  DeathProbe* first = Child(c, "first")->AddComponent<DeathProbe>();
  eng::GameObject* hidden = Child(c, "hidden", false);
  DeathProbe* second = hidden->AddComponent<DeathProbe>();
  // Both probes write to one list, which makes the order of the calls visible.
  first->calls = second->calls = &calls;
  DeathEffectCross* cross = Child(c, "cross")->AddComponent<DeathEffectCross>();
  cross->_effect = marker;
  go->AddComponent<DeathEffectInstantiator>();
  go->SetActive(true);
  Step();
  // The fighter is turned so that the marker's rotation of 30 can only have come from it.
  c->transform().SetRotation(30);

  c->Died({2, 1});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "hidden"})) << "inactive ones too, in tree order";
  EXPECT_EQ(second->creature, c);
  EXPECT_EQ(second->where, Vec2(2, 1));
  DeathEffect* placed = cross->LastMarker();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->transform().position2(), Vec2(2, 1));
  EXPECT_FLOAT_EQ(placed->transform().rotation(), 30);
  EXPECT_EQ(placed->transform().parent(), nullptr) << "the marker outlives the fighter";
  // A second death at another place must be ignored: the list keeps its two entries.
  c->Died({0, 0});
  EXPECT_EQ(calls.size(), 2u) << "one death, one fan-out";

  eng::Ref<DeathEffect> alive(placed);
  // The method is called by name, the way an animation event would reach it, so no clip has to be
  // played here.
  eng::CallMethod(*placed, "Remove", {});
  Step();
  EXPECT_FALSE(alive) << "its animation's last event removes it";
}

TEST_F(HitAndDeathEffectsTest, DeathColoursGreyOnDeathAndComeBackOnResurrection) {
  Creature* c = Fighter("enemy", {0, 0}, "Untagged", false);
  eng::GameObject* skin = Child(c, "skin");
  skin->AddComponent<eng::SpriteRenderer>()->color = Color{1, 0, 0, 1};
  auto* sprite = skin->AddComponent<CreatureDeathColorSprite>();
  eng::GameObject* outline = Child(c, "outline");
  auto* line = outline->AddComponent<eng::LineRenderer>();
  // The two ends start in different colours, green and blue, to show that resurrection restores
  // only the start colour and puts it on both ends.
  line->SetColors(Color{0, 1, 0, 1}, Color{0, 0, 1, 1});
  outline->AddComponent<CreatureDeathColorLineRenderer>();
  c->gameObject().SetActive(true);
  Step();
  const Color grey{58 / 255.0f, 58 / 255.0f, 58 / 255.0f, 1};

  c->Die();
  EXPECT_EQ(skin->GetComponent<eng::SpriteRenderer>()->color, grey);
  EXPECT_EQ(line->startColor, grey);
  EXPECT_EQ(line->endColor, grey);
  c->Resurect({0, 0}, 0);
  EXPECT_EQ(skin->GetComponent<eng::SpriteRenderer>()->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(line->startColor, (Color{0, 1, 0, 1}));
  EXPECT_EQ(line->endColor, (Color{0, 1, 0, 1})) << "the start colour at both ends";
  EXPECT_EQ(sprite->creature.Get(), c) << "found in the parents";
}

TEST_F(HitAndDeathEffectsTest, DeathDetectionReportsItsFirstContactAndGoes) {
  eng::GameObject* probe = engine.CreateObject("probe");
  probe->transform().SetPosition(Vec2{-2, 0});
  // The probe's front edge starts at x = -1.5 and the wall's near edge is at 0, so at 10 per
  // second they touch after about 0.15 s, well inside the 40 frames allowed below.
  probe->AddComponent<eng::Rigidbody2D>()->SetVelocity({10, 0});
  probe->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
  auto* detection = probe->AddComponent<DeathDetection>();
  eng::GameObject* wall = engine.CreateObject("wall");
  wall->transform().SetPosition(Vec2{1, 0});
  wall->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Static);
  wall->AddComponent<eng::CircleCollider2D>()->SetRadius(1);
  std::vector<Vec2> points;
  detection->OnDied.Add([&](Vec2 p) { points.push_back(p); });
  // The probe destroys itself on contact, so the loop watches it through a reference that turns
  // empty instead of a plain pointer.
  eng::Ref<eng::GameObject> alive(probe);
  for (int i = 0; i < 40 && alive; ++i) Step();
  EXPECT_FALSE(alive);
  ASSERT_EQ(points.size(), 1u);
  // The tolerance of 0.2 equals the distance the probe covers in one frame.
  EXPECT_NEAR(points[0].x, 0, 0.2f);
}

}  // namespace

// The fighter templates of the project's content, headless: the boss sheds its armour and dies
// leaving its marker and XP; an animal shows its confusion; the player shows its poison.
#include <gtest/gtest.h>

#include "FighterFixture.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/render/ParticleSystem.h"
#include "game/fighters/enemies/AITemplateBoss.h"
#include "game/fighters/enemies/Armour.h"
#include "game/fighters/effects/DeathEffect.h"
#include "game/fighters/effects/HitFlashEffect.h"
#include "game/fighters/effects/PoisonReceiver.h"
#include "game/progression/xp/XPSystem.h"
#include "game/world/effects/LevelHitFeedback.h"

namespace {

using eng::Vec2;

struct FighterContentTest : test::FighterTest {
  // Instantiates a copy of the loaded template at the given place and returns its component of
  // type C. The result is null when the template is missing or lacks that component, so callers
  // assert on it before use.
  template <class C>
  C* Spawn(const std::string& path, Vec2 at) {
    eng::GameObject* templ = content.LoadTemplate(path);
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns a pointer.
    EXPECT_NE(templ, nullptr) << path;
    if (!templ) return nullptr;
    eng::GameObject* copy = eng::Instantiate(*templ, eng::Vec3{at.x, at.y, 0}, 0);
    return copy ? copy->GetComponent<C>() : nullptr;
  }
  // Returns null for a missing name, so a renamed child in the content shows up as a failed check.
  eng::GameObject* Child(Creature* c, const char* name) {
    eng::Transform* t = c->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
  }
  eng::ContentDatabase content;
};

TEST_F(FighterContentTest, BossShedsItsArmourThenDiesLeavingItsMarkerAndXP) {
  auto* xp = content.Load<XPSystem>("data/progression/XPSystem.json");
  ASSERT_NE(xp, nullptr);
  AITemplateBoss* boss = Spawn<AITemplateBoss>("templates/Fighters/Warthog.json", {0, 0});
  ASSERT_NE(boss, nullptr);
  Step();
  Armour* armour = boss->armour.Get();
  ASSERT_NE(armour, nullptr);
  EXPECT_EQ(armour->PartsAtStart(), 3);
  EXPECT_TRUE(boss->pushForce->IsArmoured());
  // One push per armour part, with 0.26 s between them. The armour must be gone after exactly as
  // many hits as it had parts.
  for (int i = 0; i < 3; ++i) {
    boss->pushForce->GetPushForceFromAnother(90, 1500, 1, nullptr, 1, false);
    Step(13);
  }
  EXPECT_FALSE(armour->HasArmour());
  EXPECT_FALSE(boss->pushForce->IsArmoured());
  // The same push as before now costs life, since no armour is left to take it.
  boss->pushForce->GetPushForceFromAnother(90, 1500, 1, nullptr, 1, false);
  EXPECT_LT(boss->pushForce->GetLife(), boss->pushForce->GetFullLife());

  const int before = xp->GetXP();
  boss->Die();
  EXPECT_EQ(xp->GetXP(), before + 50);
  auto markers = engine.FindObjectsOfType<DeathEffect>();
  ASSERT_EQ(markers.size(), 1u);
  // The reference empties itself when the marker is destroyed, so it can be tested after the two
  // seconds without touching a dead object.
  eng::Ref<DeathEffect> marker(markers[0]);
  engine.RunSeconds(2);
  EXPECT_FALSE(marker) << "its clip removes the marker";
}

TEST_F(FighterContentTest, AnimalShowsConfusionAndThePlayerShowsPoison) {
  AITemplate* boar = Spawn<AITemplate>("templates/Fighters/Boar.json", {3, 0});
  ASSERT_NE(boar, nullptr);
  Step();
  eng::GameObject* stars = Child(boar, "ConfusedStars");
  ASSERT_NE(stars, nullptr);
  EXPECT_FALSE(stars->activeSelf());
  boar->pushForce->onlyReceiveForceIfLifeRatioIsBelow = 0;
  boar->pushForce->GetPushForceFromAnother(0, 20000, 1, nullptr, 1, false);
  EXPECT_TRUE(stars->activeSelf());

  Creature* player = Spawn<Creature>("templates/Fighters/Brumlo.json", {-3, 0});
  ASSERT_NE(player, nullptr);
  Step();
  auto* poison = player->GetComponent<PoisonReceiver>();
  ASSERT_NE(poison, nullptr);
  eng::GameObject* tint = Child(player, "PoisonTint");
  ASSERT_NE(tint, nullptr);
  auto* bubbles = Child(player, "PoisonBubbles")->GetComponent<eng::ParticleSystem>();
  poison->Apply();
  Step();
  EXPECT_TRUE(tint->activeSelf());
  EXPECT_TRUE(bubbles->isPlaying());
  // Ending the poison is given half a second before the checks, so the tint and bubbles need not
  // vanish in the same frame.
  poison->Done();
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(tint->activeSelf());
  EXPECT_FALSE(bubbles->isPlaying());
  // Anything logged while these templates loaded and ran fails the test, with the logged text as
  // the message.
  for (const auto& line : log.lines()) ADD_FAILURE() << "logged: " << line.text;
}

}  // namespace

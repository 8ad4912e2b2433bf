// The world's small effects in the island run from content, headless on the virtual clock: an enemy
// that gets the player within reach pops its icon, whose mark pulses, and the icon goes again;
// pausing the game holds the enemies' animation machines and the hazards' animations, particles and
// looped sounds, and resuming plays them on; the lagoon's dressing (blossoms and moss on a rock)
// grows more visible with the world's progress, and its rocks each take a look drawn from their
// pictures. Pictures are saved under the build folder's screenshots/world/.
#include <gtest/gtest.h>

#include "scenarios/ScenePath.h"

#include <algorithm>
#include <vector>

#include "scenarios/IslandSceneFixture.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/pause/PauseManager.h"
#include "game/framework/pause/PauseableAnimation.h"
#include "game/framework/pause/PauseableAnimator.h"
#include "game/framework/pause/PauseableParticleSystem.h"
#include "game/framework/utils/TarnwickExtensions.h"
#include "game/sound/PauseableSound.h"
#include "game/world/decorations/PathTerrain.h"
#include "game/world/effects/AttentionEffect.h"
#include "game/world/effects/InViewEffect.h"
#include "game/world/effects/LerpSpriteColorEffect.h"
#include "game/world/effects/LerpTerrainColorEffect.h"
#include "game/framework/VectorSprite.h"
#include "game/world/props/RandomSprite.h"
#include "game/world/props/VenueAssetsManager.h"

namespace {

struct WorldEffectsScenario : IslandSceneFixture {
  WorldEffectsScenario() : IslandSceneFixture("world") {}

  // The island with its first segment live and the fight under way.
  RulesIsland* StartRun() {
    RulesIsland* rules = LoadIsland();
    WaitForBossIntro();
    return rules;
  }
  eng::GameObject* Spawn(const std::string& templatePath, eng::Vec2 at) {
    eng::GameObject* copy = test::PlaceTemplate(templatePath, at);
    EXPECT_NE(copy, nullptr) << templatePath;
    return copy;
  }
  static bool Near(eng::Color a, eng::Color b) {
    return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f &&
           std::fabs(a.a - b.a) < 0.01f;
  }
};

TEST_F(WorldEffectsScenario, AnEnemyThatGetsThePlayerInReachPopsItsIconWhichGoesAgain) {
  ASSERT_NE(StartRun(), nullptr);
  const std::vector<InViewEffect*> icons = eng::FindObjectsOfType<InViewEffect>();
  ASSERT_FALSE(icons.empty()) << "the segment's enemies carry their reach icons";
  for (InViewEffect* icon : icons) ASSERT_NE(icon->gameObject().GetComponentInParent<AITemplate>(true), nullptr);

  // The enemies only sense the player close by; the player walks up to one of them.
  std::vector<AITemplate*> enemies;
  for (InViewEffect* icon : icons) enemies.push_back(icon->gameObject().GetComponentInParent<AITemplate>(true));
  for (AITemplate* enemy : enemies) enemy->reach = 2.5f;
  engine.RunSeconds(1);
  for (InViewEffect* icon : icons) ASSERT_LT(icon->transform().localScale().x, 0.01f) << "out of reach: hidden";
  Player* player = ThePlayer();
  ASSERT_NE(player, nullptr);
  // Beside it, on its side towards the ring's middle, so that the player stays on the ring.
  const eng::Vec2 at = enemies[0]->transform().position2();
  const eng::Vec2 near = at + (at.sqrLength() > 0.01f ? at.normalized() * -2.0f : eng::Vec2{0, -2});
  player->transform().SetPosition(eng::Vec3{near.x, near.y, 0});
  if (player->thisRigidbody) player->thisRigidbody->SetPosition(near);

  // Play on until its icon pops, watching its mark's pulse while it shows.
  InViewEffect* popped = icons[0];
  float peak = 0, markLow = 10, markHigh = 0;
  bool shot = false;
  for (int frame = 0; frame < 3 * 60 && !(peak > 0.8f && frame > 0 && popped->transform().localScale().x < 0.5f);
       ++frame) {
    engine.Frame();
    const float scale = popped->transform().localScale().x;
    peak = std::max(peak, scale);
    if (scale > 0.5f) {
      const auto* mark = popped->gameObject().GetComponentInChildren<AttentionEffect>();
      ASSERT_NE(mark, nullptr);
      markLow = std::min(markLow, mark->transform().localScale().x);
      markHigh = std::max(markHigh, mark->transform().localScale().x);
    }
    if (scale > 0.95f && !shot) {
      Shoot("reach_icon");
      shot = true;
    }
  }
  // Once nobody is within reach any more, it shrinks away and stays away.
  for (AITemplate* enemy : enemies) enemy->reach = 0.01f;
  engine.RunSeconds(1);
  const float gone = popped->transform().localScale().x;
  EXPECT_GT(peak, 0.8f) << "the enemy got the player within reach";
  EXPECT_FALSE(player->HasDied()) << "the player stayed on the ring throughout";
  EXPECT_TRUE(popped->gameObject().activeSelf()) << "the icon stays active throughout";
  EXPECT_LT(gone, 0.01f) << "the icon shrinks away again";
  EXPECT_GE(markLow, 1.0f - 1e-4f);
  EXPECT_LE(markHigh, 1.3f + 1e-4f) << "the pulse never swells past its amount";
  EXPECT_GT(markHigh, 1.1f) << "the mark pulses";
}

TEST_F(WorldEffectsScenario, PausingTheGameHoldsEnemyAnimationsAndHazardEffectsAndResumingPlaysThemOn) {
  ASSERT_NE(StartRun(), nullptr);
  ASSERT_NE(PauseManager::script(), nullptr);
  eng::GameObject* bomb = Spawn("templates/Hazards/Bomb.json", {30, 30});
  eng::GameObject* laser = Spawn("templates/Hazards/Laser.json", {-30, 30});
  ASSERT_TRUE(bomb && laser);
  engine.Frame();
  auto* fuse = bomb->GetComponent<eng::Animation>();
  ASSERT_NE(fuse, nullptr);
  eng::AnimationState* burning = TarnwickExtensions::GetStateAtIndex(*fuse, 0);
  ASSERT_NE(burning, nullptr);
  fuse->Play(burning->name());  // as the bomb lights its fuse
  auto* sparks = laser->GetComponentInChildren<eng::ParticleSystem>(true);
  ASSERT_NE(sparks, nullptr);
  sparks->gameObject().SetActive(true);  // as the ray does when it hits something
  sparks->Play();
  engine.RunFrames(3);

  std::vector<eng::Animator*> machines;
  for (PauseableAnimator* p : eng::FindObjectsOfType<PauseableAnimator>())
    if (auto* a = p->gameObject().GetComponent<eng::Animator>()) machines.push_back(a);
  ASSERT_FALSE(machines.empty()) << "the enemies' animation machines are pausable";
  EXPECT_FALSE(eng::FindObjectsOfType<PauseableAnimation>().empty());
  ASSERT_NE(bomb->GetComponent<PauseableSound>(), nullptr) << "the fuse's hiss is pausable";
  ASSERT_NE(laser->GetComponent<PauseableSound>(), nullptr) << "the laser's hum is pausable";
  ASSERT_NE(sparks->gameObject().GetComponent<PauseableParticleSystem>(), nullptr);
  eng::AnimationState* fuseState = TarnwickExtensions::GetActiveState(*fuse);
  ASSERT_NE(fuseState, nullptr);
  const float fuseSpeed = fuseState->speed();
  ASSERT_GT(fuseSpeed, 0);

  PauseManager::script()->PauseAll();
  engine.RunFrames(2);
  for (eng::Animator* a : machines) EXPECT_EQ(a->speed(), 0) << a->gameObject().name;
  EXPECT_EQ(fuseState->speed(), 0) << "the fuse holds";
  EXPECT_TRUE(sparks->isPaused()) << "the sparks hold";
  const float fuseTime = fuseState->time();
  engine.RunSeconds(0.5f);
  EXPECT_EQ(fuseState->time(), fuseTime);

  PauseManager::script()->ResumeAll();
  engine.RunFrames(2);
  for (eng::Animator* a : machines) EXPECT_EQ(a->speed(), 1) << a->gameObject().name;
  EXPECT_EQ(fuseState->speed(), fuseSpeed);
  EXPECT_GT(fuseState->time(), fuseTime) << "the fuse burns on from where it stood";
  EXPECT_TRUE(sparks->isPlaying());
  EXPECT_FALSE(sparks->isPaused());
}

TEST_F(WorldEffectsScenario, TheLagoonDressingGrowsMoreVisibleWithTheWorldsProgress) {
  RulesIsland* rules = StartRun();
  ASSERT_NE(rules, nullptr);
  const std::vector<LerpSpriteColorEffect*> blossoms = eng::FindObjectsOfType<LerpSpriteColorEffect>();
  const std::vector<LerpTerrainColorEffect*> moss = eng::FindObjectsOfType<LerpTerrainColorEffect>();
  ASSERT_EQ(blossoms.size(), 5u);
  ASSERT_EQ(moss.size(), 1u);
  for (auto* b : blossoms) ASSERT_NE(b->target.Get(), nullptr);
  ASSERT_NE(moss[0]->target.Get(), nullptr);
  for (auto* b : blossoms) EXPECT_FLOAT_EQ(b->ratio, rules->GetWorldProgress()) << "the run passed its progress on";

  VenueAssetsManager* venue = VenueAssetsManager::script();
  ASSERT_NE(venue, nullptr);
  const struct {
    float progress, shown;
  } cases[] = {{0, 0}, {0.4f, 0.4f}, {1, 1}, {1.6f, 1}, {-0.5f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    venue->SetProgress(c.progress);
    for (auto* b : blossoms) EXPECT_NEAR(b->target->color.a, c.shown, 0.01f);
    const eng::Color expected = eng::Color::Lerp(moss[0]->colorStart, moss[0]->colorEnd, c.shown);
    EXPECT_TRUE(Near(moss[0]->target->fillColor, expected));
  }
  // Each rock wears one of its pictures.
  std::vector<const VectorSprite*> looks;
  for (const char* path : {"sprites/props/RockRound.json", "sprites/props/RockFlat.json", "sprites/props/RockPeak.json"})
    looks.push_back(dynamic_cast<const VectorSprite*>(Resources::LoadAsset(path)));
  for (const VectorSprite* look : looks) ASSERT_NE(look, nullptr);
  const std::vector<RandomSprite*> rocks = eng::FindObjectsOfType<RandomSprite>();
  ASSERT_EQ(rocks.size(), 2u);
  for (RandomSprite* rock : rocks)
    EXPECT_TRUE(std::any_of(looks.begin(), looks.end(),
                            [&](const VectorSprite* look) { return rock->_renderer->shapes == look->shapes; }))
        << rock->gameObject().name;
  venue->SetProgress(1);
  Shoot("lagoon_dressing_full_progress");
}

}  // namespace

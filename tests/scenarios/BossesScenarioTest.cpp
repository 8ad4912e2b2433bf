// Each boss in its world's boss segment, headless on the virtual clock, in the test arena (the
// arena's own enemies removed): the player stands within reach and the boss plays its moves in the
// order of its move table; pushes break its armour part by part; shoved out of the ring it dies, its
// loot pays out and the tombstone rises showing the world's boss kills. A picture of each boss
// mid-fight is saved under the build folder's screenshots/bosses/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/economy/CountedObject.h"
#include "game/fighters/body/PushForce.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/fighters/enemies/AIBoss1.h"
#include "game/fighters/enemies/AIBoss2.h"
#include "game/fighters/enemies/AIBoss3.h"
#include "game/fighters/enemies/AIBoss4.h"
#include "game/fighters/enemies/AIBoss5.h"
#include "game/fighters/enemies/Armour.h"
#include "game/fighters/enemies/BossCannon.h"
#include "game/fighters/enemies/BossSpringPunch.h"
#include "game/fighters/enemies/BossTomb.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/modes/RulesIsland.h"
#include "game/modes/Stat.h"
#include "game/world/hazards/Bomb.h"
#include "game/world/hazards/Bullet.h"
#include "game/world/hazards/Laser.h"
#include "game/world/hazards/Rope.h"
#include "game/world/pickups/CharacterDeathLoot.h"
#include "game/world/segments/ArenaFight.h"
#include "game/world/segments/LevelCollection.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/LevelSegmentData.h"
#include "game/world/segments/World.h"
#include "scenarios/ArenaSegmentStandIn.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

struct BossCase {
  int number;
  const char* world;                // the world whose boss list holds the boss's segment
  std::vector<std::string> moves;   // the boss's move table, in order
};

const std::vector<BossCase>& Cases() {
  static const std::vector<BossCase> cases = {
      {1, "data/world/Lagoon.json", {"Charge1", "ThrowObjects", "Teleport", "PlayTeleportAnimation"}},
      {2, "data/world/Lagoon.json", {"Charge1", "Shockwave1", "ThrowABomb"}},
      {3, "data/world/Lagoon.json",
       {"Charge", "TurnOnLaser", "TurnOffLaser", "LaserModeRotate", "LaserModeAim", "ApplyPoisonToAll",
        "ThrowToTheGround"}},
      {4, "data/world/Reef.json", {"Charge1", "EnableAutoAim", "DisableAutoAim", "FireCannon"}},
      {5, "data/world/Reef.json", {"FireGlove", "Lunge"}},
  };
  return cases;
}

struct BossScenario : test::ContentSceneFixture {
  BossScenario() : ContentSceneFixture("brumlo-bosses") {}

  // The arena without its enemies, and the boss segment of `c`'s world put in their place; the
  // segment answers to island rules (never started) that hold that world.
  LevelSegment* LoadBossSegment(const BossCase& c) {
    return LoadBossSegment(c.world, "Segment_RingBoss" + std::to_string(c.number));
  }
  // The boss segment of that name among `worldPath`'s bosses, in the arena as above.
  LevelSegment* LoadBossSegment(const char* worldPath, const std::string& wanted) {
    test::LoadEmptyArena(engine);
    World* world = content.Load<World>(worldPath);
    EXPECT_NE(world, nullptr);
    if (!world) return nullptr;
    LevelSegmentData* data = nullptr;
    for (LevelSegmentData* d : world->GetBosses()->GetLevels())
      if (d && d->name == wanted) data = d;
    EXPECT_NE(data, nullptr) << wanted << " is not among " << worldPath << "'s bosses";
    if (!data) return nullptr;
    LevelSegment* segment = test::PlaceWorldSegment(engine, content, world, data);
    engine.Frame();
    return segment;
  }
  static AITemplateBoss* BossOf(LevelSegment& segment) {
    for (auto& e : segment.GetEnemies())
      if (auto* boss = dynamic_cast<AITemplateBoss*>(e.Get())) return boss;
    return nullptr;
  }
  Player* ThePlayer() { return PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr; }
  // Keeps the player standing `offset` from the boss while the boss fights; `watch` runs every frame.
  void Fight(AITemplateBoss& boss, float seconds, const std::function<void(float)>& watch) {
    Player* player = ThePlayer();
    ASSERT_NE(player, nullptr);
    eng::Ref<AITemplateBoss> alive(&boss);
    for (float t = 0; t < seconds && alive; t += 1.0f / 60) {
      if (eng::Rigidbody2D* body = player->GetComponent<eng::Rigidbody2D>()) {
        if (player->HasDied()) break;
        // On the ring's side of the boss, so its charges and lunges head inwards.
        const eng::Vec2 from = boss.transform().position2();
        const eng::Vec2 in = from.sqrLength() > 0.01f ? from.normalized() * -1.0f : eng::Vec2{-1, 0};
        const eng::Vec2 at = from + in * 2.5f;
        if ((body->position() - at).length() > 3) body->SetPosition(at);
      }
      engine.Frame();
      watch(t);
    }
  }
  // The boss's attack clip: the methods its events call, in time order.
  static std::vector<std::string> AttackClipMoves(AITemplateBoss& boss) {
    std::vector<std::string> out;
    eng::Animator* animator = boss.animator.Get();
    if (!animator || !animator->controller) return out;
    for (const auto& state : animator->controller->states)
      if (state.name == "Attack" && state.clip) {
        auto events = state.clip->events;
        std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
        for (const auto& e : events) out.push_back(e.method);
      }
    return out;
  }
  // Breaks the armour part by part with the player's pushes (a single strong hit each, 0.3 s apart).
  void BreakArmour(AITemplateBoss& boss) {
    Armour* armour = boss.armour.Get();
    ASSERT_NE(armour, nullptr);
    auto* receiver = armour->pushForceReceiver.Get();
    ASSERT_NE(receiver, nullptr);
    const int parts = armour->PartsAtStart();
    ASSERT_GT(parts, 0);
    for (int broken = 1; broken <= parts; ++broken) {
      receiver->ForceReceived.Invoke(0.0f, eng::Vec2{8, 0}, 1200.0f, 1.0f, &ThePlayer()->gameObject());
      EXPECT_EQ(armour->PartsLeft(), parts - broken) << "one part per strong push";
      EXPECT_EQ(armour->HasArmour(), broken < parts);
      engine.RunSeconds(0.3f);
    }
  }
};

TEST_F(BossScenario, EachBossFightsInItsWorldsBossSegmentLosesItsArmourDiesAndLeavesItsTombAndLoot) {
  for (const BossCase& c : Cases()) {
    SCOPED_TRACE("boss " + std::to_string(c.number));
    LevelSegment* segment = LoadBossSegment(c);
    ASSERT_NE(segment, nullptr);
    AITemplateBoss* boss = BossOf(*segment);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetType().name, "AIBoss" + std::to_string(c.number));
    eng::Ref<AITemplateBoss> bossRef(boss);

    // The clip plays the table's moves in the table's order (the fifth boss has no attack clip:
    // its cycle walks the table itself).
    if (c.number != 5) {
      std::vector<std::string> firstCalls;  // each move of the table, where the clip first calls it
      for (const std::string& m : AttackClipMoves(*boss))
        if (std::find(c.moves.begin(), c.moves.end(), m) != c.moves.end() &&
            std::find(firstCalls.begin(), firstCalls.end(), m) == firstCalls.end())
          firstCalls.push_back(m);
      EXPECT_EQ(firstCalls, c.moves) << "every move of the table, first called in the table's order";
    } else {
      EXPECT_EQ(std::vector<std::string>(AIBoss5::MOVES.begin(), AIBoss5::MOVES.end()), c.moves);
    }

    // The fight: what each move leaves behind is seen, first move first.
    std::vector<std::string> seen;
    auto saw = [&](const std::string& what) {
      if (std::find(seen.begin(), seen.end(), what) == seen.end()) seen.push_back(what);
    };
    eng::Vec2 lastPos = boss->transform().position2();
    Fight(*boss, 6, [&](float) {
      if (!bossRef) return;
      switch (c.number) {
        case 1:
          if (!eng::FindObjectsOfType<eng::Rigidbody2D>().empty())
            for (auto* b : eng::FindObjectsOfType<eng::Rigidbody2D>())
              if (b->gameObject().name.rfind("BossBlock", 0) == 0) saw("ThrowObjects");
          // A jump no push could make in one frame.
          if ((bossRef->transform().position2() - lastPos).length() > 1.5f) saw("Teleport");
          lastPos = bossRef->transform().position2();
          break;
        case 2:
          if (!eng::FindObjectsOfType<Bomb>().empty()) saw("ThrowABomb");
          break;
        case 3:
          if (auto* boss3 = dynamic_cast<AIBoss3*>(bossRef.Get()); boss3 && boss3->laser && boss3->laser->IsOn())
            saw("TurnOnLaser");
          break;
        case 4:
          if (!eng::FindObjectsOfType<Bullet>().empty()) saw("FireCannon");
          break;
        case 5:
          if (auto* boss5 = dynamic_cast<AIBoss5*>(bossRef.Get())) {
            if (boss5->_attacks == 1) saw("FireGlove");
            if (!seen.empty() && boss5->_attacks == 0) saw("Lunge");
          }
          break;
      }
    });
    ASSERT_TRUE(bossRef);
    EXPECT_FALSE(bossRef->HasDied()) << "armoured, the boss stands its ground";
    const std::vector<std::vector<std::string>> expectedSeen = {
        {"ThrowObjects", "Teleport"}, {"ThrowABomb"}, {"TurnOnLaser"}, {"FireCannon"}, {"FireGlove", "Lunge"}};
    EXPECT_EQ(seen, expectedSeen[static_cast<size_t>(c.number - 1)]);

    // Armour off part by part, then out of the ring (a player the boss knocked out comes back
    // first: a boss that outlives the player counts no boss kill).
    BreakArmour(*bossRef);
    auto* coins = content.Load<CountedObject>("data/economy/coins.json");
    const float coinsBefore = coins->Amount();
    Stat* kills = content.Load<World>(c.world)->statThisBossKills;
    ASSERT_NE(kills, nullptr);
    const float killsBefore = kills->GetAmount();
    eng::GameObject* tomb = segment->transform().Find("Tomb") ? &segment->transform().Find("Tomb")->gameObject() : nullptr;
    ASSERT_NE(tomb, nullptr);
    EXPECT_FALSE(tomb->activeSelf()) << "no tomb while the boss lives";
    for (int shove = 0; shove < 10 && bossRef && !bossRef->HasDied(); ++shove) {
      eng::Vec2 out = bossRef->transform().position2();
      out = out.sqrLength() > 0.01f ? out.normalized() : eng::Vec2{1, 0};
      if (ThePlayer()->HasDied()) ThePlayer()->Resurect(out * -3.0f, 0);
      ThePlayer()->GetComponent<eng::Rigidbody2D>()->SetPosition(out * -3.0f);
      bossRef->thisRigidbody->SetVelocity(out * 40.0f);
      engine.RunSeconds(0.5f);
    }
    ASSERT_TRUE(bossRef);
    EXPECT_TRUE(bossRef->HasDied());
    engine.RunSeconds(0.2f);
    EXPECT_EQ(kills->GetAmount(), killsBefore + 1);
    EXPECT_GT(coins->Amount(), coinsBefore) << "the boss's loot paid out";
    EXPECT_TRUE(tomb->activeSelf()) << "the tomb rises once the boss segment is cleared";
    auto* tombText = tomb->GetComponentInChildren<eng::TextRenderer>();
    ASSERT_NE(tombText, nullptr);
    EXPECT_EQ(tombText->text, BossTomb::FormatKills(killsBefore + 1));
  }
}

TEST_F(BossScenario, AScreenshotOfEachBossMidFight) {
  eng::RenderSystem render(engine,
                           eng::RenderDevice::Create(eng::RenderBackend::Software, 1280, 720, "Brumlo"),
                           eng::FrameRateSettings{-1, 0});
  const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "bosses";
  std::filesystem::create_directories(folder);
  // Seconds into the fight where each boss shows its move best.
  const float at[] = {1.05f, 1.4f, 1.3f, 1.5f, 1.3f};
  for (const BossCase& c : Cases()) {
    SCOPED_TRACE("boss " + std::to_string(c.number));
    LevelSegment* segment = LoadBossSegment(c);
    ASSERT_NE(segment, nullptr);
    AITemplateBoss* boss = BossOf(*segment);
    ASSERT_NE(boss, nullptr);
    Fight(*boss, at[c.number - 1], [](float) {});
    ExpectNoRawTerms();
    const std::filesystem::path png = folder / ("boss" + std::to_string(c.number) + ".png");
    ASSERT_TRUE(render.device()->SavePng(png.string()));
    std::printf("boss screenshot: %s\n", png.c_str());
    EXPECT_GT(std::filesystem::file_size(png), 10000u);
  }
}

// The reef's tethered boss: the boss and its companion come in on a rope when the segment is made,
// at their marks, as the segment's own enemies; the rope is a joint that lets them close in but
// never part further than they stood, drawn behind the boss. The fight goes on as in any boss
// segment: the boss fires, and the segment is cleared (its tomb rises) once both are out.
TEST_F(BossScenario, TheTetheredBossComesInOnARopeWithItsCompanionAndTheFightGoesOn) {
  eng::RenderSystem render(engine,
                           eng::RenderDevice::Create(eng::RenderBackend::Software, 1280, 720, "Brumlo"),
                           eng::FrameRateSettings{-1, 0});
  LevelSegment* segment = LoadBossSegment("data/world/Reef.json", "Segment_RingBossTethered");
  ASSERT_NE(segment, nullptr);
  const eng::Ref<LevelSegment> alive(segment);
  AITemplateBoss* boss = BossOf(*segment);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->GetType().name, "AIBoss4");
  ASSERT_EQ(segment->GetEnemies().size(), 2u) << "the boss and its companion are the segment's enemies";
  AITemplate* companion = nullptr;
  for (auto& e : segment->GetEnemies())
    if (e.Get() != boss) companion = e.Get();
  ASSERT_NE(companion, nullptr);
  EXPECT_EQ(companion->gameObject().name.rfind("Boar", 0), 0u) << companion->gameObject().name;
  for (AITemplate* fighter : {static_cast<AITemplate*>(boss), companion})
    EXPECT_EQ(fighter->segment.Get(), segment) << "gathered by the segment copy";

  auto* joint = boss->GetComponent<eng::DistanceJoint2D>();
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->connectedBody.Get(), companion->GetComponent<eng::Rigidbody2D>());
  EXPECT_TRUE(joint->maxDistanceOnly);
  EXPECT_TRUE(joint->enableCollision);
  const eng::Vec2 mark1 = segment->transform().Find("BossMark")->position2();
  const eng::Vec2 mark2 = segment->transform().Find("CompanionMark")->position2();
  EXPECT_NEAR(joint->distance, (mark1 - mark2).length(), 1e-3f) << "as far apart as their marks";
  Rope* rope = segment->GetComponentInChildren<Rope>();
  ASSERT_NE(rope, nullptr);
  EXPECT_EQ(rope->transform().parent(), &segment->transform());
  EXPECT_EQ(rope->start.Get(), &boss->gameObject());
  EXPECT_EQ(rope->end.Get(), &companion->gameObject());
  EXPECT_EQ(rope->joint.Get(), joint);
  const auto* group = boss->GetComponent<eng::SortingGroup>();
  ASSERT_NE(group, nullptr);
  ASSERT_NE(rope->_line.Get(), nullptr);
  EXPECT_EQ(rope->_line->sortingLayerName, group->sortingLayerName);
  EXPECT_EQ(rope->_line->sortingOrder, group->sortingOrder - 10) << "drawn behind the boss";
  EXPECT_GE(rope->_line->positionCount(), 2);

  // The companion flung away is held by the rope.
  companion->thisRigidbody->SetVelocity((companion->transform().position2() - boss->transform().position2()).normalized() * 30.0f);
  float farthest = 0;
  for (int i = 0; i < 30; ++i) {
    engine.Frame();
    farthest = std::max(farthest, (boss->transform().position2() - companion->transform().position2()).length());
  }
  EXPECT_LE(farthest, joint->distance + 0.25f);
  const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "run";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(render.device()->SavePng((folder / "boss_on_a_rope.png").string()));

  // The fight goes on: the boss fires its cannon.
  bool fired = false;
  Fight(*boss, 4, [&](float) { fired = fired || !eng::FindObjectsOfType<Bullet>().empty(); });
  EXPECT_TRUE(fired);

  // Both shoved out of the ring: the segment is cleared and the tomb rises.
  const eng::Ref<AITemplateBoss> bossRef(boss);
  const eng::Ref<AITemplate> companionRef(companion);
  BreakArmour(*boss);
  for (int shove = 0; shove < 12 && ((bossRef && !bossRef->HasDied()) || (companionRef && !companionRef->HasDied())); ++shove) {
    for (AITemplate* fighter : {static_cast<AITemplate*>(bossRef.Get()), companionRef.Get()}) {
      if (!fighter || fighter->HasDied()) continue;
      eng::Vec2 out = fighter->transform().position2();
      out = out.sqrLength() > 0.01f ? out.normalized() : eng::Vec2{1, 0};
      fighter->thisRigidbody->SetVelocity(out * 40.0f);
    }
    if (ThePlayer()->HasDied()) ThePlayer()->Resurect(eng::Vec2{0, -3}, 0);
    engine.RunSeconds(0.5f);
  }
  ASSERT_TRUE(alive);
  EXPECT_TRUE(segment->WasCompleted());
  eng::Transform* tomb = segment->transform().Find("Tomb");
  ASSERT_NE(tomb, nullptr);
  EXPECT_TRUE(tomb->gameObject().activeSelf());
}

// The first boss's rain of blocks, seen by the player: each block comes out of the opening in the
// sky drawn as the block it is (its own colours on screen, not hidden under the opening), and the
// blocks come to rest on the ring around the spot where the target stood.
TEST_F(BossScenario, TheFirstBossRainsBlocksThatAreSeenAsBlocksAndLandAroundItsTarget) {
  eng::RenderSystem render(engine,
                           eng::RenderDevice::Create(eng::RenderBackend::Software, 1280, 720, "Brumlo"),
                           eng::FrameRateSettings{-1, 0});
  LevelSegment* segment = LoadBossSegment(Cases()[0]);
  ASSERT_NE(segment, nullptr);
  auto* boss = dynamic_cast<AIBoss1*>(BossOf(*segment));
  ASSERT_NE(boss, nullptr);
  Player* player = ThePlayer();
  ASSERT_NE(player, nullptr);
  eng::Rigidbody2D* held = player->GetComponent<eng::Rigidbody2D>();
  const eng::Vec2 target = boss->transform().position2() + eng::Vec2{0, -3};
  auto blocks = [] {
    std::vector<eng::GameObject*> out;
    for (auto* b : eng::FindObjectsOfType<eng::Rigidbody2D>())
      if (b->gameObject().name.rfind("BossBlock", 0) == 0) out.push_back(&b->gameObject());
    return out;
  };
  // The throw alone: the attack clip, which would charge and teleport in between, is stopped.
  if (eng::Animator* clips = boss->animator.Get()) clips->SetEnabled(false);
  held->SetPosition(target);
  boss->ThrowObjects();
  for (int frame = 0; frame < 60 && boss->BlocksThrown() < AIBoss1::BLOCKS_PER_THROW; ++frame) {
    held->SetPosition(target);
    engine.Frame();
  }
  ASSERT_EQ(blocks().size(), static_cast<size_t>(AIBoss1::BLOCKS_PER_THROW));
  engine.RunSeconds(0.1f);
  const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "polish";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(render.device()->SavePng((folder / "boss1-throw.png").string()));
  eng::Camera* camera = eng::Camera::main();
  ASSERT_NE(camera, nullptr);
  for (eng::GameObject* block : blocks()) {
    auto* look = block->GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(look && !look->shapes.empty());
    const eng::Color stripe = look->shapes.back().fillColor;  // drawn last, across the block's centre
    const eng::Vec3 at = camera->WorldToScreenPoint(block->transform().position());
    const eng::Color seen = render.device()->ReadPixel(static_cast<int>(at.x), 720 - 1 - static_cast<int>(at.y));
    EXPECT_NEAR(seen.r, stripe.r, 0.03f) << "a block hidden or drawn as something else at " << at.x << ", " << at.y;
    EXPECT_NEAR(seen.g, stripe.g, 0.03f);
    EXPECT_NEAR(seen.b, stripe.b, 0.03f);
  }
  engine.RunSeconds(2);
  for (eng::GameObject* block : blocks())
    EXPECT_LT((block->transform().position2() - target).length(), 6.0f) << "a block shot past its target";
}

}  // namespace

// A run of streamed segments from content, headless on the virtual clock: each segment's enemies are
// shoved out of the ring; the segment completes, the next one streams in and the player is brought
// to its start. A whole world is played (ten levels, the boss segment, the reward segment), then the
// next world begins. Two runs with the same seed play the same segments with the same enemies.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/modes/GameRules.h"
#include "game/world/segments/ArenaFight.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DTargets.h"
#include "game/world/segments/LevelCacher.h"
#include "game/world/segments/LevelSegment.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/world/segments/ChestSegment.h"
#include "game/world/segments/LevelSegmentData.h"
#include "game/world/segments/SegmentCreator.h"
#include "game/world/segments/SegmentStartPosition.h"
#include "game/world/props/VenueAssetsManager.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

struct Played {
  std::string segment;
  size_t enemies = 0;
  std::vector<std::string> kinds;  // the enemies, some drawn by the run's seed
  std::vector<int> levels;         // their levels, drawn from the run's seed
  bool operator==(const Played&) const = default;
};

struct RunScenario : test::ContentSceneFixture {
  RunScenario() : ContentSceneFixture("brumlo-run") { LevelCacher::ClearCache(); }
  ~RunScenario() override { LevelCacher::ClearCache(); }

  SegmentCreator* LoadRun() {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Run"));
    engine.Frame();
    auto creators = eng::FindObjectsOfType<SegmentCreator>();
    return creators.empty() ? nullptr : creators.front();
  }
  // Shoves every living enemy of the live segment outward (a chest gets one push), and waits (at
  // most `seconds`) for the next segment to stream in. Returns false when none came.
  bool ClearSegment(SegmentCreator& creator, float seconds) {
    LevelSegment* segment = creator.GetCurrentSegment();
    if (!segment) return false;
    if (auto* chest = dynamic_cast<ChestSegment*>(segment); chest && chest->chestPushForceReceiver)
      chest->chestPushForceReceiver->ApplyForce(0, {8, 0}, 900, 1, nullptr);
    for (const auto& ref : segment->GetLivingEnemies()) {
      AITemplate* enemy = ref.Get();
      if (!enemy || !enemy->thisRigidbody) continue;
      eng::Vec2 out = enemy->transform().position2();
      out = out.sqrLength() > 0.01f ? out.normalized() : eng::Vec2{1, 0};
      enemy->thisRigidbody->SetVelocity(out * 40.0f);
    }
    const eng::Ref<LevelSegment> before(segment);
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      engine.Frame();
      if (creator.GetCurrentSegment() && creator.GetCurrentSegment() != before.Get()) return true;
    }
    return false;
  }
  static Played Describe(const LevelSegment& segment) {
    Played p{segment.data ? segment.data->name : "?", segment.GetLivingEnemies().size(), {}, {}};
    for (const auto& e : segment.GetLivingEnemies()) {
      if (!e) continue;
      p.kinds.push_back(e->gameObject().name);
      p.levels.push_back(e->level);
    }
    return p;
  }
  // Plays `count` segments from the scene's start; records each one as it comes in.
  std::vector<Played> Play(int count) {
    std::vector<Played> played;
    SegmentCreator* creator = LoadRun();
    EXPECT_NE(creator, nullptr);
    if (!creator) return played;
    PlayerController* players = PlayerController::script();
    for (int i = 0; i < count; ++i) {
      LevelSegment* segment = creator->GetCurrentSegment();
      if (!segment) break;
      engine.Frame();  // the new segment has started: its enemies are gathered
      played.push_back(Describe(*segment));
      Player* player = players ? players->GetPlayer() : nullptr;
      if (player && segment->GetFirstStartPosition()) {
        const eng::Vec2 start = segment->GetFirstStartPosition()->transform().position2();
        EXPECT_LT(eng::Vec2::Distance(player->transform().position2(), start), 0.5f)
            << "the player enters " << played.back().segment << " at its start";
      }
      if (i + 1 < count && !ClearSegment(*creator, 6)) {
        ADD_FAILURE() << "no segment came after " << played.back().segment;
        break;
      }
    }
    return played;
  }
};

TEST_F(RunScenario, AWorldOfSegmentsStreamsInAsTheirEnemiesAreShovedOut) {
  const std::vector<Played> run = Play(13);
  ASSERT_EQ(run.size(), 13u);
  const std::set<std::string> levels = {"Segment_RingDuel", "Segment_RingPair", "Segment_RingCircle",
                                        "Segment_RingGuard", "Segment_RingLagoon"};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(levels.count(run[static_cast<size_t>(i)].segment), 1u)
        << i << ": " << run[static_cast<size_t>(i)].segment;
    EXPECT_GT(run[static_cast<size_t>(i)].enemies, 0u) << run[static_cast<size_t>(i)].segment;
  }
  // Every level segment is played before any repeats.
  EXPECT_EQ(std::set<std::string>(
                {run[0].segment, run[1].segment, run[2].segment, run[3].segment, run[4].segment})
                .size(),
            5u);
  const std::set<std::string> bosses = {"Segment_RingBoss1", "Segment_RingBoss2", "Segment_RingBoss3"};
  EXPECT_EQ(bosses.count(run[10].segment), 1u) << "one of the lagoon's bosses: " << run[10].segment;
  EXPECT_EQ(run[10].enemies, 1u) << "the boss fights alone";
  EXPECT_EQ(run[11].segment, "Segment_RingChest") << "the boss's chest";
  EXPECT_EQ(levels.count(run[12].segment), 1u) << "the next world begins";

  ArenaFight* fight = eng::FindObjectsOfType<ArenaFight>().front();
  EXPECT_EQ(fight->CompletedSegments(), 12);
  EXPECT_EQ(fight->CurrentSeed(), 2);
  ASSERT_NE(GameRules::script(), nullptr);
  ASSERT_NE(VenueAssetsManager::script(), nullptr);
  EXPECT_NE(VenueAssetsManager::script()->venue(), nullptr) << "the segment's venue dresses the arena";
  for (const auto& line : log.lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

TEST_F(RunScenario, TheSameSeedPlaysTheSameRun) {
  const std::vector<Played> first = Play(5);
  const std::vector<Played> second = Play(5);
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first, second);
}

TEST_F(RunScenario, ADeadPlayerComesBackAtTheLiveSegmentsStart) {
  SegmentCreator* creator = LoadRun();
  ASSERT_NE(creator, nullptr);
  engine.Frame();
  Player* player = PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr;
  ASSERT_NE(player, nullptr);
  LevelSegment* segment = creator->GetCurrentSegment();
  ASSERT_NE(segment, nullptr);
  player->Die();
  engine.RunSeconds(0.5f);
  EXPECT_TRUE(player->HasDied());
  engine.RunSeconds(0.7f);
  EXPECT_FALSE(player->HasDied());
  EXPECT_LT(eng::Vec2::Distance(player->transform().position2(),
                                segment->GetFirstStartPosition()->transform().position2()),
            0.5f);
  const auto& targets = Camera2D::script()->targets->GetTargets();
  ASSERT_EQ(targets.size(), 1 + segment->GetLivingEnemies().size());
  EXPECT_EQ(targets.front().Get(), &player->gameObject());
}

}  // namespace

// A world's hand-made run on the island from content, headless on the virtual clock: the reef met for
// the first time plays its authored run of rings, boss and treasure in order; once it has been
// cleared it is drawn like any world. A picture of its first ring goes to screenshots/worldfx/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/venue/VenueProgressData.h"
#include "game/world/segments/LevelRandomizerIslandMode.h"
#include "game/world/segments/PredefinedWorld.h"
#include "game/world/segments/PredefinedWorldCollection.h"
#include "game/world/segments/World.h"
#include "scenarios/IslandSceneFixture.h"

namespace {

struct HandMadeRunScenario : IslandSceneFixture, ::testing::WithParamInterface<int> {
  HandMadeRunScenario() : IslandSceneFixture("worldfx") {}

  // The names of a run's segment descriptions, in order.
  static std::vector<std::string> Names(const std::vector<LevelSegmentData*>& run) {
    std::vector<std::string> names;
    for (const LevelSegmentData* d : run) names.push_back(d ? d->name : "none");
    return names;
  }
};

TEST_P(HandMadeRunScenario, TheReefMetForTheFirstTimePlaysItsHandMadeRun) {
  const int timesCleared = GetParam();
  auto* reef = content.Load<World>("data/world/Reef.json");
  ASSERT_NE(reef, nullptr);
  reef->SetTimesCleared(timesCleared);
  auto* progress = content.Load<VenueProgressData>("data/run/venue_progress.json");
  progress->SetSavedVenueId("reef");
  progress->SetWorldsCleared(2);
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  ASSERT_EQ(rules->GetWorld(), reef);
  auto* randomizer = dynamic_cast<LevelRandomizerIslandMode*>(Creator(*rules)->levelRandomizer.Get());
  ASSERT_NE(randomizer, nullptr);
  const std::vector<std::string> run = Names(randomizer->GetLevels());
  ASSERT_EQ(run.size(), static_cast<size_t>(rules->GetLevelsBeforeBoss() + 2));

  const PredefinedWorld* handMade = reef->GetPredefinedWorldCollection()->worlds.front();
  std::vector<LevelSegmentData*> authored(handMade->GetLevels().begin(),
                                          handMade->GetLevels().begin() + rules->GetLevelsBeforeBoss());
  authored.push_back(handMade->GetBoss());
  authored.push_back(handMade->GetReward());
  if (timesCleared == 0) {
    EXPECT_EQ(run, Names(authored)) << "the authored rings, its boss and its treasure, in order";
    EXPECT_EQ(Creator(*rules)->GetCurrentSegment()->data->name, "Segment_RingShore");
    engine.RunSeconds(3.5f);  // past the world's greeting
    Shoot("ReefFirstRing");
  } else {
    EXPECT_NE(run, Names(authored)) << "a world cleared before is drawn";
  }
}

INSTANTIATE_TEST_SUITE_P(TimesCleared, HandMadeRunScenario, ::testing::Values(0, 1));

}  // namespace

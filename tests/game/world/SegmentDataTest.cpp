// Segment descriptions, the weighted draw, the island and versus randomizers, worlds and their names.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/storage/Prefs.h"
#include "game/framework/utils/SeededRandom.h"
#include "game/modes/GameData.h"
#include "game/world/segments/LevelCollection.h"
#include "game/world/segments/LevelRandomizerIslandMode.h"
#include "game/world/segments/LevelRandomizerVersus.h"
#include "game/world/segments/NameGenerator.h"
#include "game/modes/RulesIsland.h"
#include "game/world/segments/PredefinedWorld.h"
#include "game/world/segments/PredefinedWorldCollection.h"
#include "game/world/segments/World.h"
#include "game/world/segments/WorldCollection.h"
#include "support/TempDir.h"

namespace {

// Descriptions owned by the test, named for the failure messages.
struct Pool {
  // The collection holds raw pointers. Owning each description through its own unique_ptr keeps
  // those addresses valid when this vector grows.
  std::vector<std::unique_ptr<LevelSegmentData>> owned;
  LevelCollection collection;
  // Adds to both lists at once, so owned[i] and collection._levels[i] are the same description.
  LevelSegmentData* Add(const std::string& name,
                        LevelSegmentData::Types type = LevelSegmentData::Types::STANDARD, float rarity = 1) {
    owned.push_back(std::make_unique<LevelSegmentData>());
    LevelSegmentData* d = owned.back().get();
    d->name = name;
    d->levelPath = "Segments/" + name;
    d->_type = type;
    d->_rarity = rarity;
    collection._levels.push_back(d);
    return d;
  }
};

// The value the seeded generator would give next, without disturbing it for the caller.
double NextSeededAfter(int seed, int draws) {
  // The shared generator is reseeded here and left draws + 1 values past the seed. Callers
  // therefore read their own next value into a local first.
  SeededRandom::Seed(seed);
  for (int i = 0; i < draws; ++i) SeededRandom::Sample();
  return SeededRandom::Sample();
}

struct SegmentDataTest : ::testing::Test {
  // World names and clear counts are stored in the preferences, so these are opened in a temporary
  // folder. The member dir is built before this body runs and removed after the destructor has
  // closed them.
  SegmentDataTest() { eng::Prefs::Open(dir.Path()); }
  ~SegmentDataTest() override { eng::Prefs::Close(); }
  test::TempDir dir{"brumlo-segdata"};
  eng::Engine engine;
  LevelRandomizerIslandMode* island =
      engine.CreateObject("Randomizer")->AddComponent<LevelRandomizerIslandMode>();
  eng::LogCapture log;
};

TEST_F(SegmentDataTest, WeightsFavourTheLessShownAndTheSeedFixesTheOutcome) {
  Pool pool;
  LevelSegmentData* a = pool.Add("A");
  LevelSegmentData* b = pool.Add("B");
  LevelSegmentData* c = pool.Add("C");
  SeededRandom::Seed(42);
  LevelSegmentData* first = island->GetRndSegmentByChance(&pool.collection, nullptr);
  ASSERT_NE(first, nullptr);
  // The first draw weighed 1, 1, 1.
  EXPECT_FLOAT_EQ(a->GetChanceStart(), 0);
  // The intervals lie end to end in collection order: A takes 0 to 1, B 1 to 2 and C 2 to 3. The
  // drawn value falls into one of them.
  EXPECT_FLOAT_EQ(a->GetChanceEnd(), 1);
  EXPECT_FLOAT_EQ(c->GetChanceEnd(), 3);
  EXPECT_EQ(first->appearances, 1);

  island->GetRndSegmentByChance(&pool.collection, nullptr);
  // The intervals still show the weights from before the second pick. The description already
  // shown weighs 1 and the two others 10001 each, one appearance behind being worth 10000. A
  // repeat thus has a chance of 1 in 20003.
  for (LevelSegmentData* d : {a, b, c}) {
    const float weight = d->GetChanceEnd() - d->GetChanceStart();
    EXPECT_FLOAT_EQ(weight, d == first ? 1 : 10001) << d->name;
  }

  // Three draws cycle through the collection, and the same seed repeats them.
  auto cycle = [&](int seed) {
    // Clears the counts left by the draws above or by the previous cycle, which would shift the
    // weights and make the same seed give other picks.
    LevelRandomizer::ResetAppearances(&pool.collection);
    SeededRandom::Seed(seed);
    std::vector<LevelSegmentData*> picks;
    for (int i = 0; i < 3; ++i) picks.push_back(island->GetRndSegmentByChance(&pool.collection, nullptr));
    return picks;
  };
  const auto once = cycle(7);
  EXPECT_EQ(once, cycle(7));
  // Before the third draw the weights are 1, 1 and 10001, so the one left over is all but certain.
  // The fixed seed keeps the result repeatable.
  for (LevelSegmentData* d : {a, b, c}) EXPECT_EQ(d->appearances, 1) << d->name << " drawn once per cycle";
}

TEST_F(SegmentDataTest, HeldBackAndZeroWeightDescriptionsAreLeftOut) {
  GameData session;
  session.id = "test";
  session.SetSessionId(2);
  Pool pool;
  LevelSegmentData* early = pool.Add("Early");
  LevelSegmentData* late = pool.Add("Late");
  // The session number is 2, below the 3 asked for, so Late weighs 0 for now.
  late->_introduceAfterXTries = 3;
  late->SetChanceSettings(5, 6);  // from an earlier draw
  island->gameData = &session;
  SeededRandom::Seed(1);
  // Late has no appearances while Early gains one with each draw. Were it not held back, Late
  // would outweigh Early almost at once.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(island->GetRndSegmentByChance(&pool.collection, nullptr), early);
  EXPECT_FLOAT_EQ(late->GetChanceStart(), 5) << "a weight of 0 keeps the old interval";
  EXPECT_FLOAT_EQ(late->GetChanceEnd(), 6);

  // Reaching the number is enough: at 3 the description is already in the draw.
  session.SetSessionId(3);
  EXPECT_GT(late->GetChance(nullptr, early->appearances, &session), 0);
  island->gameData = nullptr;
  EXPECT_GT(late->GetChance(nullptr, 0, nullptr), 0) << "without a session asset the rule is not applied";

  // Nothing to draw still consumes exactly one seeded value.
  Pool empty;
  SeededRandom::Seed(9);
  EXPECT_EQ(island->GetRndSegmentByChance(&empty.collection, nullptr), nullptr);
  // Read before NextSeededAfter reseeds the generator. It must be the second value of seed 9, the
  // empty draw having used the first.
  const double next = SeededRandom::Sample();
  EXPECT_EQ(next, NextSeededAfter(9, 1));
}

TEST_F(SegmentDataTest, RewardDirectChanceSkipsTheSeededDraw) {
  Pool pool;
  pool.Add("Plain");
  // With rarity 1 a REWARD passes its direct chance on each draw and is returned before any
  // weights are compared.
  LevelSegmentData* sure = pool.Add("Chest", LevelSegmentData::Types::REWARD, 1);
  SeededRandom::Seed(5);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(island->GetRndSegmentByChance(&pool.collection, nullptr), sure);
  EXPECT_EQ(sure->appearances, 10);
  // After ten draws the generator must still give the first value of seed 5.
  const double afterChances = SeededRandom::Sample();
  EXPECT_EQ(afterChances, NextSeededAfter(5, 0)) << "direct chances never touch the seeded generator";

  // Rarity 0: the direct chance (almost) never passes; the description competes by weight.
  sure->_rarity = 0;
  // The chest stands at 10 appearances and the plain segment at 0. Without the reset the plain one
  // would win about ten draws in a row before the weights were level.
  LevelRandomizer::ResetAppearances(&pool.collection);
  int chests = 0;
  SeededRandom::Seed(5);
  for (int i = 0; i < 40; ++i) chests += island->GetRndSegmentByChance(&pool.collection, nullptr) == sure;
  // Both bounds matter: the chest still takes part by weight, but no longer wins each time.
  EXPECT_GT(chests, 0);
  EXPECT_LT(chests, 40);
}

// A world with four levels, one boss and one reward. The world points into the pools of the same
// object, so an IslandWorld must stay where it was built; a copy would still point at the old
// pools.
struct IslandWorld {
  Pool levels, bosses, rewards;
  World world;
  IslandWorld() {
    for (const char* n : {"L1", "L2", "L3", "L4"}) levels.Add(n);
    bosses.Add("Boss");
    rewards.Add("Reward");
    world.name = "TestWorld";
    world.id = "test_world";
    world._levels = &levels.collection;
    world._bosses = &bosses.collection;
    world._rewards = &rewards.collection;
  }
};

TEST_F(SegmentDataTest, IslandRunIsFixedBySeedAndHandedOutInOrder) {
  IslandWorld w;
  // Seed 3 and six levels. With the boss and the reward appended the run has 8 entries, the boss
  // at index 6 and the reward at 7. Six places for four levels also force repeats after the first
  // four.
  island->SetWorld(&w.world, 3, 6);
  const std::vector<LevelSegmentData*> run = island->GetLevels();
  ASSERT_EQ(run.size(), 8u);
  EXPECT_EQ(run[6]->name, "Boss");
  EXPECT_EQ(run[7]->name, "Reward");
  for (int i = 0; i < 4; ++i) EXPECT_NE(run[static_cast<size_t>(i)], nullptr);
  // The first four levels are all different: unshown descriptions win.
  EXPECT_EQ(std::set<LevelSegmentData*>(run.begin(), run.begin() + 4).size(), 4u);

  // Handing out does not change the run itself, so the collected segments can be compared with the
  // copy taken above.
  std::vector<LevelSegmentData*> handed;
  while (LevelSegmentData* d = island->GetNextSegment()) handed.push_back(d);
  EXPECT_EQ(handed, run);
  EXPECT_EQ(island->GetNextSegment(), nullptr) << "dry until the next world";

  // Six draws from four levels leave the counts uneven. SetWorld has to start from fresh counts,
  // or the same seed would give a different run here.
  island->SetWorld(&w.world, 3, 6);
  EXPECT_EQ(island->GetLevels(), run) << "same seed, same run";
  bool differs = false;
  // A single other seed could produce the same run by chance, so up to eight are tried and one
  // difference is enough.
  for (int seed = 4; seed < 12 && !differs; ++seed) {
    island->SetWorld(&w.world, seed, 6);
    differs = island->GetLevels() != run;
  }
  EXPECT_TRUE(differs) << "other seeds give other runs";

  LevelSegmentData test;
  // A test segment takes precedence over the run still waiting and is not used up: each call
  // returns it again.
  island->_testSegment = &test;
  EXPECT_EQ(island->GetNextSegment(), &test);
  EXPECT_EQ(island->GetNextSegment(), &test);
}

TEST_F(SegmentDataTest, HandMadeRunsFollowTheClearCountThenDrawsTakeOver) {
  IslandWorld w;
  Pool made;
  PredefinedWorld first, second;
  for (const char* n : {"M1", "M2", "M3"}) first._levels.push_back(made.Add(n));
  // The same three levels in reverse, so the first level tells which of the two runs was taken: M1
  // or M3.
  second._levels = {made.owned[2].get(), made.owned[1].get(), made.owned[0].get()};
  first._boss = second._boss = made.Add("MBoss");
  first._reward = second._reward = made.Add("MReward");
  PredefinedWorldCollection runs;
  runs.name = "HandMade";
  runs.worlds = {&first, &second};
  w.world._predefinedWorldCollection = &runs;

  // The clear count is the index into the two hand-made runs. A count of 2 is past the end, so the
  // run is drawn; the null logLine marks that case.
  const struct {
    int cleared;
    std::string firstLevel;
    const char* logLine;
  } cases[] = {
      {0, "M1", "Use predined 0 in HandMade"}, {1, "M3", "Use predined 1 in HandMade"}, {2, "", nullptr}};
  for (const auto& c : cases) {
    w.world.SetTimesCleared(c.cleared);
    // A marker value: a draw would reset or raise it, so finding 5 afterwards proves that nothing
    // was drawn.
    w.levels.owned[0]->appearances = 5;
    // Only two levels are asked for, though each hand-made run has three. The run is cut to two,
    // then boss and reward follow, which gives 4 entries with the boss at index 2.
    island->SetWorld(&w.world, 1, 2);
    ASSERT_EQ(island->GetLevels().size(), 4u) << c.cleared;
    if (c.logLine) {
      EXPECT_EQ(island->GetLevels()[0]->name, c.firstLevel);
      EXPECT_EQ(island->GetLevels()[2]->name, "MBoss");
      EXPECT_TRUE(log.Contains(c.logLine));
      EXPECT_EQ(w.levels.owned[0]->appearances, 5) << "a hand-made run draws nothing";
    } else {
      EXPECT_EQ(island->GetLevels()[2]->name, "Boss") << "drawn from two clears on";
    }
  }
}

// The content check refuses a hand-made run the island cannot play through.
TEST_F(SegmentDataTest, TheContentCheckRefusesAHandMadeRunTheIslandCannotPlay) {
  Pool made;
  std::vector<LevelSegmentData*> ten;
  for (int i = 0; i < RulesIsland::LEVEL_BEFORE_BOSS; ++i) ten.push_back(made.Add("L" + std::to_string(i)));
  LevelSegmentData* boss = made.Add("Boss");
  LevelSegmentData* reward = made.Add("Reward");
  // Keeps the full length and empties one place, so the report must name the entry and not the
  // list.
  std::vector<LevelSegmentData*> withHole = ten;
  withHole[4] = nullptr;
  const struct {
    const char* what;
    std::vector<LevelSegmentData*> levels;
    LevelSegmentData *boss, *reward;
    // The field names expected, in the order of reporting. Extra reports fail the comparison as
    // much as missing ones.
    std::vector<std::string> refused;
  } cases[] = {
      {"complete", ten, boss, reward, {}},
      {"a level short", {ten.begin(), ten.end() - 1}, boss, reward, {"_levels"}},
      {"an empty entry", withHole, boss, reward, {"_levels/4"}},
      {"no boss, no reward", ten, nullptr, nullptr, {"_boss", "_reward"}},
  };
  for (const auto& c : cases) {
    // Collects only the field names. It is created anew for each case, so reports do not carry
    // over. Checking a run must not need the content database; asking for it ends the test.
    struct : eng::ContentIssues {
      void Report(const std::string& field, const std::string&) override { fields.push_back(field); }
      eng::ContentDatabase& database() override { std::abort(); }
      std::vector<std::string> fields;
    } issues;
    PredefinedWorld run;
    run._levels = c.levels;
    run._boss = c.boss;
    run._reward = c.reward;
    run.ValidateContent(issues);
    EXPECT_EQ(issues.fields, c.refused) << c.what;
  }
}

TEST_F(SegmentDataTest, VersusDrawsWithoutEndAndResetsItsCollection) {
  Pool pool;
  pool.Add("V1")->appearances = 9;
  pool.Add("V2");
  auto* versus = engine.CreateObject("Versus")->AddComponent<LevelRandomizerVersus>();
  // Resets the counts, so the 9 set above must be gone, and seeds from the clock, which is why the
  // fixed seed has to come after this call.
  versus->SetCollection(&pool.collection);
  EXPECT_EQ(pool.owned[0]->appearances, 0);
  SeededRandom::Seed(3);  // the clock seed would make the run unrepeatable
  EXPECT_EQ(versus->GetCollection(), &pool.collection);
  int v1 = 0;
  for (int i = 0; i < 10; ++i) {
    LevelSegmentData* d = versus->GetNextSegment();
    ASSERT_NE(d, nullptr);
    // Adds 1 when the first description was drawn. Whichever comes first in a pair, the other then
    // weighs 10001 against 1, so ten draws give five of each.
    v1 += d == pool.owned[0].get();
  }
  EXPECT_EQ(v1, 5) << "two descriptions alternate";
}

TEST_F(SegmentDataTest, SegmentIdsWorldLookupsAndNames) {
  // The prefix and the clone suffix are removed wherever they stand and in any letter case, and
  // the rest is lowercased. The space before the suffix stays, hence "ring ".
  const struct {
    const char* name;
    const char* id;
  } ids[] = {
      {"Segment_Bridge", "bridge"}, {"SEGMENT_Ring (Clone)", "ring "}, {"Boss(clone)Segment_", "boss"}};
  for (const auto& c : ids) {
    LevelSegmentData d;
    d.name = c.name;
    EXPECT_EQ(d.GetSegmentId(), c.id) << c.name;
  }

  World w0, w1, w2;
  w0.id = "lagoon";
  w1.id = "jungle";
  // The same id twice on purpose: the lookup must return the first match, index 1. An unknown id
  // falls back to index 0.
  w2.id = "jungle";
  WorldCollection worlds;
  worlds.worlds = {&w0, &w1, &w2};
  // Indices wrap in both directions: -4 leaves -1, which becomes 2, and 7 becomes 1. The smallest
  // int leaves -2, so index 1; it also shows that the wrap does not negate its input, which would
  // overflow.
  const struct {
    int index;
    World* world;
  } wraps[] = {{0, &w0}, {-1, &w2}, {3, &w0}, {-4, &w2}, {7, &w1}, {-2147483647 - 1, &w1}};
  for (const auto& c : wraps) EXPECT_EQ(worlds.GetWorldByIndex(c.index), c.world) << c.index;
  EXPECT_EQ(worlds.GetWorldIndexById("jungle"), 1);
  EXPECT_EQ(worlds.GetWorldIndexById("desert"), 0);

  eng::Localization localization;
  localization.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "en", "terms": [
      {"term": "Names/Isle", "text": "Isle of [VALUE]"}, {"term": "Names/Fog", "text": "Fog"},
      {"term": "Names/Bay", "text": "[VALUE] Bay"}]}})",
                         "en.json");
  eng::MemoryLanguageStore store;
  localization.Start(&store, eng::FixedSystemLanguage("en"));
  EXPECT_EQ(NameGenerator::GetTranslated("Isle", "Fog"), "Isle of Fog");
  // Both terms are missing here and the base is the one reported. Below, a missing value replaces
  // the whole name and not just the placeholder.
  EXPECT_EQ(NameGenerator::GetTranslated("Nope", "Gone"), "Nope not translated");
  EXPECT_EQ(NameGenerator::GetTranslated("Isle", "Gone"), "Gone not translated");

  NameGenerator names;
  // Two bases and one value allow exactly two names, and either may come first.
  names._base = {"Isle", "Bay"};
  names._values = {"Fog"};
  w0.nameGenerator = &names;
  const std::string name = w0.GetCurrentNameTranslated();
  EXPECT_TRUE(name == "Isle of Fog" || name == "Fog Bay") << name;
  EXPECT_EQ(eng::Prefs::GetString("venue_lagoon_name_value"), "Fog");
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(w0.GetCurrentNameTranslated(), name) << "kept until a new name is drawn";
  bool changed = false;
  // A new draw may pick the same base again, so several attempts are allowed before the name has
  // to differ.
  for (int i = 0; i < 20 && !changed; ++i) {
    w0.SetNewRandomName();
    changed = w0.GetCurrentNameTranslated() != name;
  }
  EXPECT_TRUE(changed);
  EXPECT_EQ(w0.TimesCleared(), 0);
  // The count goes to the preferences under a key made from the world's id, so worlds that share
  // an id share it.
  w0.SetTimesCleared(4);
  EXPECT_EQ(eng::Prefs::GetInt("venue_lagoon_times_cleared"), 4);
}

}  // namespace

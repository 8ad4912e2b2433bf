#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "game/online/AnalyticsManager.h"
#include "game/progression/xp/XPSystemConnection.h"
#include "game/support/ProgressionFixture.h"

namespace {

struct XPSystemTest : test::ProgressionFixture {
  // Every XP event and ladder climb, in order.
  std::vector<std::string> events;
  void Record() {
    xp.Update.Add([this] { events.push_back("Update"); });
    xp.ChangeLevel.Add([this] { events.push_back("ChangeLevel"); });
    ladder.Changed.Add([this] { events.push_back("Climb" + std::to_string(ladder.Index())); });
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

// Thresholds 0, 100, 250: a gain that enters a level climbs the ladder once per level gained before
// its one ChangeLevel; the total is capped at the last threshold; a silent gain only updates.
TEST_F(XPSystemTest, GainsClimbOneLadderStepPerLevelAndCapAtTheLastThreshold) {
  Record();
  xp.GiveXP(120, false);
  EXPECT_EQ(eng::Prefs::GetInt("xpsystem_amount"), 120);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Update", "Climb1", "ChangeLevel"}));
  xp.GiveXP(300, false);
  EXPECT_EQ(xp.GetXP(), 250);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Update", "Climb2", "ChangeLevel"}));
  xp.GiveXP(10, false);
  EXPECT_EQ(xp.GetXP(), 250);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Update"}));

  eng::Prefs::SetInt("xpsystem_amount", 0);
  eng::Prefs::SetInt("rewardladder_index", 0);
  xp.GiveXP(260, false);  // two thresholds at once
  EXPECT_EQ(Take(), (std::vector<std::string>{"Update", "Climb1", "Climb2", "ChangeLevel"}));

  eng::Prefs::SetInt("xpsystem_amount", 0);
  eng::Prefs::SetInt("rewardladder_index", 0);
  xp.GiveXP(260, true);
  EXPECT_EQ(xp.GetXP(), 250);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Update"}));
  EXPECT_EQ(ladder.Index(), 0);
}

// A loss never climbs; the total does not go below 0, so winning the lost XP back climbs only for
// levels above the start.
TEST_F(XPSystemTest, LossesRaiseChangeLevelWithoutClimbingAndStopAtZero) {
  xp.GiveXP(120, false);
  Record();
  xp.GiveXP(-50, false);
  EXPECT_EQ(xp.GetXP(), 70);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Update", "ChangeLevel"}));
  xp.GiveXP(-500, false);
  EXPECT_EQ(xp.GetXP(), 0);
  EXPECT_NE(xp.GetCurrentItem(), nullptr);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Update"}));
  xp.GiveXP(50, false);
  EXPECT_EQ(xp.GetXP(), 50);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Update"}));
  xp.GiveXP(2147483647, true);  // saturates instead of wrapping
  EXPECT_EQ(xp.GetXP(), 250);
}

TEST_F(XPSystemTest, LevelLookupsAndProgress) {
  struct Case {
    int stored;
    int index;
    int neededXP;
    float progress;
    bool hasPrevious;
    bool hasNext;
  };
  const Case cases[] = {
      {0, 0, 100, 0.0f, false, true},  {25, 0, 100, 0.25f, false, true}, {100, 1, 250, 0.0f, true, true},
      {175, 1, 250, 0.5f, true, true}, {250, 2, 250, 0.0f, true, false},  // the last level: its own
                                                                          // threshold, no progress
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    eng::Prefs::SetInt("xpsystem_amount", c.stored);
    EXPECT_EQ(xp.GetCurrentItemIndex(), c.index);
    EXPECT_EQ(xp.GetNeededXP(), c.neededXP);
    EXPECT_FLOAT_EQ(xp.GetCurrentProgress(), c.progress);
    EXPECT_EQ(xp.GetPreviousItem() != nullptr, c.hasPrevious);
    EXPECT_EQ(xp.GetNextItem() != nullptr, c.hasNext);
  }
  eng::Prefs::SetInt("xpsystem_amount", 0);
  EXPECT_FLOAT_EQ(xp.GetProgressFromXP(150), 1.0f / 3.0f);  // whatever the stored XP
  EXPECT_EQ(xp.GetItemFromValue(-1), nullptr);
  EXPECT_EQ(xp.GetIndexOfItem(nullptr), -1);
  EXPECT_EQ(xp.GetItemAt(3), nullptr);
  EXPECT_EQ(xp.GetItemAt(-1), nullptr);
  EXPECT_EQ(xp.GetMaxXP(), 250);
}

// Counts the hooks it receives.
class CountingConnection : public XPSystemConnection {
  ENG_TYPE(CountingConnection, XPSystemConnection)
 public:
  int updates = 0;
  int levelChanges = 0;
  void XPUpdate() override { ++updates; }
  void ChangeLevel() override { ++levelChanges; }
};

TEST_F(XPSystemTest, ConnectionsHearEventsOnlyWhileActiveAndUpdateOnEnable) {
  eng::GameObject* go = engine.CreateObject("bar");
  auto* connection = go->AddComponent<CountingConnection>();
  connection->xpSystem = &xp;
  engine.Frame();
  EXPECT_EQ(connection->updates, 1);  // the first enable
  xp.GiveXP(120, false);
  EXPECT_EQ(connection->updates, 2);
  EXPECT_EQ(connection->levelChanges, 1);

  go->SetActive(false);
  xp.GiveXP(200, false);
  EXPECT_EQ(connection->updates, 2);
  EXPECT_EQ(connection->levelChanges, 1);
  go->SetActive(true);
  EXPECT_EQ(connection->updates, 3);  // enabling again catches up

  eng::DestroyImmediate(go);
  xp.GiveXP(-300, false);
  EXPECT_EQ(xp.Update.count(), 0u);
  EXPECT_EQ(xp.ChangeLevel.count(), 0u);
}

}  // namespace

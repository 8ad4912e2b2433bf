// The daily missions: objectives counting their statistic, the mission list round, the day streak
// and its rewards, expiry at the local midnight, and what a clock set back or a restart leaves.
#include <gtest/gtest.h>

#include "engine/platform/Localization.h"
#include "engine/storage/DateText.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/modes/Stat.h"
#include "game/progression/missions/MissionData.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionObjectiveCount.h"
#include "game/progression/missions/MissionObjectiveStatHigherThan.h"
#include "game/progression/missions/MissionObjectiveStatLowerThan.h"
#include "game/progression/missions/MissionRewardsMarker.h"
#include "game/progression/presentation/RewardAnimationMissions.h"
#include "game/progression/rewards/RewardCurrency.h"
#include "game/progression/rewards/RewardIconRetention.h"
#include "engine/ui/RectTransform.h"
#include "game/support/ProgressionFixture.h"
#include "game/ui/overlays/resolver/ConditionMissionComplete.h"

namespace {

using namespace std::chrono_literals;

// Three missions share one kills statistic and each needs 3 of it, so a test drives the day by
// moving the clock, adding kills and asking for a reward. The asset references are bound when the
// fixture object is constructed, after its base class and before SetUp, which can therefore fill
// them in.
struct MissionsTest : test::ProgressionFixture {
  void SetUp() override {
    ProgressionFixture::SetUp();
    // Day rewards pay (day + 1) * 100, so 100, 200 and 300 coins; the balances expected in the
    // tests are sums of these.
    for (int day = 0; day < 3; ++day) {
      auto& reward = MakeReward<RewardCurrency>("day" + std::to_string(day), (day + 1) * 100);
      reward._currency = &coins;
      data.rewards.push_back(&reward);
    }
    kills.id = "kills";
    coinsLeft.id = "coins_left";
    // One shared statistic works because an inactive mission does not count: m2 must still be open
    // after m1 has used up its 3 kills.
    for (const char* id : {"m1", "m2", "m3"}) {
      auto& objective = Asset<MissionObjectiveCount>(std::string(id) + "_kills");
      objective.id = objective.name;
      objective.stat = &kills;
      objective.amountToComplete = 3;
      auto& mission = Asset<Mission>(id);
      mission.id = id;
      mission.objectives = {&objective};
      data.missions.push_back(&mission);
    }
    // The data is on the template before a test first calls Manager(), so the manager finds its
    // missions then. Tests that change a mission's target do so before that call.
    resources.AddTemplate("MissionManager").AddComponent<MissionManager>()->missionData = &data;
  }
  Mission& M(int i) { return *data.missions.at(static_cast<size_t>(i)); }
  // Completes the active mission through its statistic.
  void CompleteActive() { kills.Add(3); }
  MissionManager& Manager() { return *MissionManager::script(); }

  Stat& kills = Asset<Stat>("kills");
  Stat& coinsLeft = Asset<Stat>("coins_left");
  MissionData& data = Asset<MissionData>("missions");
};

// Covers the state with nothing stored: the first mission is active, the streak is 0, and the days
// since a completion read 10000, the answer for no usable date. The start date is kept as text for
// local midnight, and parsing it must give back exactly the rounded date.
TEST_F(MissionsTest, FirstLaunchStartsTheFirstMissionTodayInTheInvariantDateForm) {
  MissionManager& manager = Manager();
  EXPECT_EQ(manager.GetActiveMission(), &M(0));
  EXPECT_TRUE(M(0).IsActive());
  EXPECT_EQ(data.SavedMissionId(), "m1");
  EXPECT_EQ(data.RetentionDays(), 0);
  EXPECT_EQ(data.DaysSinceLastComplete(), 10000);
  const std::string stored = eng::Prefs::GetString("missions_mission_start_date", "");
  EXPECT_EQ(stored, "2026-06-15T00:00:00") << "local midnight, invariant text";
  EXPECT_EQ(eng::DateText::Parse(stored), data.GetTodayAsRoundedDate());
  // One second into the day leaves 86400 - 1 = 86399 seconds, which prints as 23h 59m 59s.
  now = data.GetTodayAsRoundedDate() + 1s;
  EXPECT_EQ(data.GetTimeToExpire(), "23h 59m 59s");
}

TEST_F(MissionsTest, CountObjectivesAddWholeRisesOnlyAndCompleteTheMissionOnce) {
  auto& count = static_cast<MissionObjectiveCount&>(*M(0).objectives[0]);
  // The target is raised from 3 to 10 before the manager starts the mission, so the first rise of
  // 4 leaves it open.
  count.amountToComplete = 10;
  Manager();
  int completed = 0;
  M(0).Completed.Add([&] { ++completed; });
  // Traced: 4 counts, 0.5 adds nothing to the whole amount, the fall of 2 takes nothing away, and
  // 7 brings it to 11. A plain sum of the deltas would be 9.5, short of the target. The overshoot
  // is kept, hence "11 / 10".
  for (float delta : {4.0f, 0.5f, -2.0f, 7.0f}) kills.Add(delta);
  EXPECT_EQ(count.Amount(), 11);
  EXPECT_EQ(count.GetProgressText(), "11 / 10");
  EXPECT_TRUE(count.WasCompleted());
  EXPECT_EQ(completed, 1);
  kills.Add(5);
  EXPECT_EQ(count.Amount(), 11) << "a completed objective counts no more";
  EXPECT_EQ(completed, 1);
}

TEST_F(MissionsTest, ThresholdObjectivesCountPlayNotTheResetAtASceneStart) {
  auto& lower = Asset<MissionObjectiveStatLowerThan>("lower");
  lower.id = "lower";
  lower.stat = &coinsLeft;
  lower.completionNumber = 10;
  auto& higher = Asset<MissionObjectiveStatHigherThan>("higher");
  higher.id = "higher";
  higher.stat = &coinsLeft;
  higher.completionNumber = 50;
  // The objectives are activated directly, with no mission or manager, so the two thresholds can
  // watch one statistic at the same time.
  lower.Activate();
  higher.Activate();
  coinsLeft.SetAmount(30);
  // If the drop from 30 made by the reset counted, the lower-than-10 objective would be completed
  // by a scene start instead of by the player.
  coinsLeft.Reset();  // a game scene starts: the level statistics are reset
  EXPECT_FALSE(lower.IsCompleted()) << "a reset is not play";
  coinsLeft.SetAmount(40);
  EXPECT_FALSE(lower.IsCompleted());
  EXPECT_FALSE(higher.IsCompleted());
  // Reaching 50 exactly completes the objective, so this bound is inclusive. Its progress is 0 or
  // 1 out of 1, whatever the threshold is, hence "1 / 1".
  coinsLeft.SetAmount(50);
  EXPECT_TRUE(higher.IsCompleted());
  EXPECT_EQ(higher.GetProgressText(), "1 / 1");
  // 9.5 is below 10 only while the fraction is not rounded up.
  coinsLeft.SetAmount(9.5f);
  EXPECT_TRUE(lower.IsCompleted());
  EXPECT_EQ(lower.GetObjectiveProgress(), 1);
}

TEST_F(MissionsTest, ObjectiveTextsTakeTheirNumberOrSayTranslate) {
  eng::Localization localization;
  localization.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "en", "terms": [
      {"term": "Missions/Kills", "text": "Push [VALUE] animals out"},
      {"term": "Missions/Below", "text": "End with less than [VALUE] life"}]}})",
                         "en.json");
  // No language store is passed, so the language comes from the fixed system code; en-US is served
  // by the table with code en.
  localization.Start(nullptr, eng::FixedSystemLanguage("en-US"));
  auto& count = static_cast<MissionObjectiveCount&>(*M(0).objectives[0]);
  count.objectiveText = "Missions/Kills";
  // The 3 is the fixture's amountToComplete. The lower-than objective fills the same placeholder
  // from completionNumber and keeps its fraction, 2.5.
  EXPECT_EQ(count.GetObjectiveText(), "Push 3 animals out");
  auto& lower = Asset<MissionObjectiveStatLowerThan>("lower");
  lower.objectiveText = "Missions/Below";
  lower.completionNumber = 2.5f;
  EXPECT_EQ(lower.GetObjectiveText(), "End with less than 2.5 life");
  lower.objectiveText = "Missions/Nothing";
  EXPECT_EQ(lower.GetObjectiveText(), "TRANSLATE");
}

TEST_F(MissionsTest, TheStreakGrowsOncePerDayAndPicksTheDayReward) {
  MissionManager& manager = Manager();
  CompleteActive();
  // The first argument multiplies the reward and the second names the mission to pay for. Where
  // the second is left out, the active mission is taken.
  manager.CompleteMission(1, &M(0));
  EXPECT_EQ(coins.Amount(), 100) << "the first day of a streak earns the first reward";
  manager.CompleteMission(1, &M(0));
  EXPECT_EQ(coins.Amount(), 100) << "a mission is rewarded once";
  EXPECT_EQ(data.RetentionDays(), 1);
  manager.OpenUpNewMission();  // a video unlock: a second mission the same day
  EXPECT_EQ(manager.GetActiveMission(), &M(1));
  CompleteActive();
  // The streak is 1 and a completion is already stored for today, so the reward index is 1 - 1 = 0
  // and the balance 100 + 2 * 100 = 300. Indexing by the streak alone would pay 2 * 200 and leave
  // 500.
  manager.CompleteMission(2);
  EXPECT_EQ(coins.Amount(), 300) << "the same day's reward again, doubled";
  EXPECT_EQ(data.RetentionDays(), 1) << "the streak grows once a day";

  // On a new day with nothing completed the index is the streak itself. 5 would run past the three
  // rewards, so it is held to the last index, 2.
  data.SetRetentionDays(5);
  now += 24h;
  EXPECT_EQ(data.GetRewardForCurrentDay(), data.rewards[2]) << "the last reward repeats";
}

TEST_F(MissionsTest, AMissionExpiresAtMidnightAndTheCompletedOneIsStillTheOneRewarded) {
  MissionManager& manager = Manager();
  CompleteActive();  // m1 completed, its reward screen not yet shown
  now = data.GetTodayAsRoundedDate() + 24h + 2s;  // just past midnight
  // The manager is left to notice midnight by its own periodic tick; Tick() is not called here.
  engine.RunSeconds(5.5f);  // the next tick
  EXPECT_EQ(manager.GetActiveMission(), &M(1)) << "the new day's mission";
  EXPECT_FALSE(M(1).IsCompleted());
  // The mission has to be named, because the active one is already m2. Without the argument the
  // manager would look at m2, find it open and pay nothing, as the last call shows.
  manager.CompleteMission(1, &M(0));  // the screen rewards the mission it shows
  EXPECT_EQ(coins.Amount(), 100);
  EXPECT_TRUE(M(0).WasRewarded());
  EXPECT_FALSE(M(1).WasRewarded()) << "the new mission is not rewarded for the old one";
  EXPECT_TRUE(M(1).IsActive()) << "and keeps counting";
  manager.CompleteMission(1);  // the active mission is not completed: nothing
  EXPECT_EQ(coins.Amount(), 100);
}

TEST_F(MissionsTest, TheStreakSurvivesADayAndFallsAfterTwo) {
  MissionManager& manager = Manager();
  CompleteActive();
  manager.CompleteMission(1);
  EXPECT_EQ(data.RetentionDays(), 1);
  // The completion is now one day old. That still holds the streak, although the mission itself is
  // replaced by the next.
  now = data.GetTodayAsRoundedDate() + 24h + 10s;  // yesterday's completion
  manager.Tick();
  EXPECT_EQ(data.RetentionDays(), 1);
  CompleteActive();
  // Nothing was completed on this day before, so the index is the streak, 1, which pays 200.
  manager.CompleteMission(1);
  EXPECT_EQ(coins.Amount(), 100 + 200) << "the second day earns the second reward";
  EXPECT_EQ(data.RetentionDays(), 2);
  // The last completion is now two days old, so the streak falls to 0. The list moves on by one
  // mission, to m3, not by one for each day passed.
  now = data.GetTodayAsRoundedDate() + 48h + 10s;  // nothing completed the day after
  manager.Tick();
  manager.Tick();  // the new mission started today: no second expiry
  EXPECT_EQ(data.RetentionDays(), 0);
  EXPECT_EQ(manager.GetActiveMission(), &M(2));
  // m3 is the last of three, so the next expiry wraps to index 0.
  now = data.GetTodayAsRoundedDate() + 24h;
  manager.Tick();
  EXPECT_EQ(manager.GetActiveMission(), &M(0)) << "the list goes round";
}

TEST_F(MissionsTest, AClockSetBackAfterAResetStillNamesTheFirstReward) {
  MissionManager& manager = Manager();
  CompleteActive();
  manager.CompleteMission(1);
  // A completion today together with a streak of 0 would give the index 0 - 1 = -1; it has to be
  // held at 0. The assertion below makes sure the clock change has not left the day, or this case
  // would not be reached.
  data.SetRetentionDays(0);  // the streak was reset
  now -= 2h;                 // and the clock set back: "completed today", streak 0
  ASSERT_TRUE(data.HasCompletedAMissionToday());
  EXPECT_EQ(data.GetRetentionDays(), 0);
  EXPECT_EQ(data.GetRewardForCurrentDay(), data.rewards[0]);
  // From here the end of the mission's day lies more than three days ahead, so the time left has
  // to be capped. The stored completion now lies in the future as well, and the first reward must
  // still be named.
  now -= 72h;  // before the mission's start date
  EXPECT_EQ(data.GetTimeToExpire(), "23h 59m 59s") << "never more than the day";
  manager.Tick();
  EXPECT_EQ(manager.GetActiveMission(), &M(0)) << "no expiry before the start";
  EXPECT_EQ(data.GetRewardForCurrentDay(), data.rewards[0]);
}

TEST_F(MissionsTest, MissionsSurviveARestartAndUnreadableDatesCountAsUnset) {
  Manager();
  // 2 of the 3 kills leave the mission open, so the restart has a partial count to bring back.
  kills.Add(2);
  Restart();
  auto& count = static_cast<MissionObjectiveCount&>(*M(0).objectives[0]);
  EXPECT_EQ(count.Amount(), 2);
  EXPECT_EQ(data.LoadSavedMission(), &M(0));
  eng::Prefs::SetString("missions_mission_start_date", "not a date");
  // A start date that cannot be parsed is answered with today's midnight, so the mission gets a
  // full day and does not expire at once.
  EXPECT_EQ(data.MissionStartDate(), "2026-06-15T00:00:00") << "restarted today";
  // 14 June is one day before the fixture's date, so the result 1 shows that this form is still
  // parsed. Text that is not a date gives the same 10000 as no date.
  eng::Prefs::SetString("missions_last_complete_date", "6/14/2026 12:00:00 AM");  // the older form
  EXPECT_EQ(data.DaysSinceLastComplete(), 1);
  eng::Prefs::SetString("missions_last_complete_date", "garbage");
  EXPECT_EQ(data.DaysSinceLastComplete(), 10000);
}

// The mission-complete screen's step: made while the completed mission is active, it rewards that
// mission even after midnight has put the next one in its place, once; the resolver's condition
// holds only while the active mission is completed and not rewarded, and never changes what it reads.
TEST_F(MissionsTest, TheMissionStepRewardsTheMissionItWasMadeForOnceAndTheConditionFollows) {
  MissionManager& manager = Manager();
  eng::GameObject* holder = engine.CreateObject("condition");
  auto* condition = holder->AddComponent<ConditionMissionComplete>();
  EXPECT_FALSE(condition->MeetsCondition());
  CompleteActive();
  for (int look = 0; look < 3; ++look) EXPECT_TRUE(condition->MeetsCondition()) << "a look changes nothing";

  eng::GameObject* go = engine.CreateObject("mission step");
  auto* text = go->AddComponent<eng::Text>();
  auto* step = go->AddComponent<RewardAnimationMissions>();
  // The text is attached after the step is made. The mission needs no such wiring, as the step
  // takes the active one when it is added.
  step->_text.Reset(text);
  EXPECT_EQ(step->_mission, &M(0)) << "the mission active when the step is made";
  Reward* today = data.GetRewardForCurrentDay();
  // The multiplier 2 is passed to show that the counted text leaves it out: 100, not 200.
  step->SetReward(today, 2);
  step->StartCount();
  // The run is long enough for the count to reach its final amount.
  engine.RunSeconds(1.1f);
  EXPECT_EQ(text->text(), "100") << "the raw amount, no multiplier, no plus sign";

  now = data.GetTodayAsRoundedDate() + 24h + 2s;
  engine.RunSeconds(5.5f);
  ASSERT_EQ(manager.GetActiveMission(), &M(1));
  // Midnight has made m2 active, so the payment goes by the mission the step holds. The streak is
  // still 0, which makes this day0's 100.
  step->CompleteMission(1);
  step->CompleteMission(1);  // a key frame fired twice
  EXPECT_EQ(coins.Amount(), 100) << "the shown mission's reward, once";
  EXPECT_TRUE(M(0).WasRewarded());
  EXPECT_FALSE(M(1).WasRewarded());
  EXPECT_FALSE(condition->MeetsCondition()) << "the new mission is not completed";

  eng::GameObject* other = engine.CreateObject("step of an open mission");
  // This step is made while m2 is active and open. Its first claim is refused, and the refusal
  // must not use the step up, because the same step is paid after the mission is completed.
  auto* open = other->AddComponent<RewardAnimationMissions>();
  open->SetReward(data.GetRewardForCurrentDay(), 1);
  open->CompleteMission(1);
  EXPECT_EQ(coins.Amount(), 100) << "an incomplete mission grants nothing";
  CompleteActive();
  EXPECT_TRUE(condition->MeetsCondition());
  // The streak is 1 and today has a completion, so the index is 0 again and another 100 is paid.
  open->CompleteMission(1);
  EXPECT_EQ(coins.Amount(), 100 + 100) << "claimed the same day as the first: the streak grows once a day";
  EXPECT_FALSE(condition->MeetsCondition()) << "rewarded";
}

// The streak's day row: a marker per day reward with an icon (numbered by the markers made), and
// the highlight on the current day's, held to the last marker and following the streak.
TEST_F(MissionsTest, TheDayRowMarksEachRewardWithAnIconAndHighlightsTheStreaksDay) {
  eng::Localization localization;
  localization.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "en", "terms": [
      {"term": "General/DayX", "text": "Day [VALUE]"}]}})",
                         "en.json");
  localization.Start(nullptr, eng::FixedSystemLanguage("en-US"));
  eng::GameObject& icon = resources.AddTemplate("DayIcon");
  icon.AddComponent<eng::RectTransform>()->SetSizeDelta({100, 150});
  auto* day = icon.AddComponent<RewardIconRetention>();
  eng::GameObject* label = engine.CreateObject("Day");
  // The label is a child of the template, so each marker has its own text; with one shared text
  // both markers would show the same day.
  label->transform().SetParent(&icon.transform(), false);
  day->dayText.Reset(label->AddComponent<eng::Text>());
  data.rewards[0]->icon.Reset(&icon);
  data.rewards[2]->icon.Reset(&icon);  // the second day's reward has none

  eng::GameObject* screen = engine.CreateObject("Days");
  // The screen stays off until the data, container and highlight are set, because the markers are
  // made when it is switched on.
  screen->SetActive(false);
  screen->AddComponent<eng::RectTransform>()->SetSizeDelta({300, 150});
  eng::GameObject* light = engine.CreateObject("Highlight");
  light->transform().SetParent(&screen->transform(), false);
  auto* lightRect = light->AddComponent<eng::RectTransform>();
  lightRect->SetSizeDelta({100, 150});
  auto* marker = screen->AddComponent<MissionRewardsMarker>();
  marker->missionData = &data;
  marker->container.Reset(screen->GetComponent<eng::RectTransform>());
  marker->highlight.Reset(lightRect);
  screen->SetActive(true);

  // Three rewards give two markers: day1 has no icon, which is logged and skipped. Marker 1
  // therefore holds rewards[2] but is labelled Day 2.
  ASSERT_EQ(marker->markers().size(), 2u);
  EXPECT_TRUE(log.Contains("day1 is missing icon"));
  std::vector<std::string> labels;
  for (const auto& made : marker->markers()) {
    EXPECT_EQ(made->transform().parent(), &screen->transform());
    labels.push_back(static_cast<RewardIconRetention*>(made.Get())->dayText->text());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Day 1", "Day 2"})) << "the days count on without the gap";
  EXPECT_EQ(marker->markers()[1]->reward, data.rewards[2]);

  // Traced with icons 100 wide in a row of 300: day 0 gives 0 - 150 + 50 = -100 and day 1 gives
  // 100 - 150 + 50 = 0. A streak of 1 already completed today stays on day 0, and a streak of 7 is
  // held to marker 1, the last.
  const struct {
    int streak;
    bool completedToday;
    float x;  // 100 x day - 300 / 2 + 100 / 2
  } cases[] = {{0, false, -100}, {1, false, 0}, {1, true, -100}, {7, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.streak);
    // The date is set before the streak, because setting the streak is what moves the highlight
    // and the position depends on both.
    data.SetLastCompleteDate(c.completedToday ? data.GetTodayAsRoundedDateAsString() : std::string());
    data.SetRetentionDays(c.streak);  // tells the row
    EXPECT_FLOAT_EQ(lightRect->anchoredPosition().x, c.x);
  }
}

}  // namespace

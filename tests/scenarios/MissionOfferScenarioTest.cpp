// The missions screen from content, headless on the virtual clock with a scripted wall clock: once
// the day's mission is completed and rewarded it offers a new mission for a rewarded video (the
// local publisher SDK plays it), a watched video opens the next mission on the screen and a skipped
// one changes nothing; the time-left label reads the game's wall clock through a midnight and a
// clock set back. Screens are saved under screenshots/economy/ in English and Chinese.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/economy/Currency.h"
#include "game/economy/PersistentTimers.h"
#include "game/modes/Stat.h"
#include "game/online/ads/ButtonMethodCallerWhenAdWatched.h"
#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionData.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionObjective.h"
#include "game/progression/missions/MissionObjectiveCount.h"
#include "game/progression/missions/MissionObjectiveUI.h"
#include "game/publisher/VindleAdManager.h"
#include "scenarios/EconomyMenuFixture.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

struct MissionOffer : EconomyMenuFixture {
  MissionOffer() {
    PersistentTimers::SetNowSource([this] { return now; });
  }
  ~MissionOffer() override { PersistentTimers::SetNowSource(nullptr); }

  // 2027-03-`day` at `hour`:`minute`:`second`, local time.
  static Clock::time_point LocalTime(int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = 2027 - 1900;
    local.tm_mon = 2;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&local));
  }
  // The publisher layer up with a rewarded video loaded, then the missions screen over the empty
  // scene, as the menu's missions button opens it.
  void OpenMissions() {
    StartPublisher();
    ASSERT_TRUE(VindleAdManager::Instance()->IsReadyVideo());
    ShowMissions();
  }
  // The missions screen (again), a fresh one over the empty scene.
  void ShowMissions() {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Empty"));
    engine.CreateObject("Main Camera")->AddComponent<eng::Camera>()->backgroundColor = eng::Color(0.29f, 0.64f, 0.88f);
    eng::GameObject* templ = content.LoadTemplate("templates/ui/missions/OverlayMissions.json");
    ASSERT_NE(templ, nullptr);
    screen = eng::Instantiate(*templ);
    engine.RunSeconds(1);
  }
  // Every objective of the day's mission done in a run.
  void CompleteInPlay() {
    for (MissionObjective* objective : Active().objectives) {
      auto* count = dynamic_cast<MissionObjectiveCount*>(objective);
      objective->stat->Add(count ? static_cast<float>(count->amountToComplete) : 1000.0f);
    }
    engine.Frame();
    ASSERT_TRUE(Active().IsCompleted());
  }
  MissionManager& Manager() { return *MissionManager::script(); }
  MissionData& Data() { return *Manager().missionData; }
  Mission& Active() { return *Manager().GetActiveMission(); }
  // The objective texts the screen's rows show, in order.
  std::vector<std::string> RowTexts() const {
    std::vector<std::string> out;
    for (MissionObjectiveUI* row : screen->GetComponentsInChildren<MissionObjectiveUI>(false))
      if (row->_missionText) out.push_back(row->_missionText->text());
    return out;
  }
  static std::string Path(const char* rest) { return std::string("OverlayMissions(Clone)/Panel/") + rest; }
  ButtonMethodCallerWhenAdWatched* WatchButton() {
    eng::GameObject* go = Find(Path("UnlockWithAd/Offer/WatchVideo"));
    return go ? go->GetComponent<ButtonMethodCallerWhenAdWatched>() : nullptr;
  }

  Clock::time_point now = LocalTime(10, 9, 30, 0);
  eng::GameObject* screen = nullptr;
};

// The offer waits for the mission's reward; a watched video opens the next mission in place (rows
// rebuilt, progress cleared, the streak and the coins untouched) and reports its click; a skipped
// video opens nothing and leaves the button clickable; the new mission survives a restart.
TEST_F(MissionOffer, AVideoAfterTheRewardOpensTheNextMission) {
  OpenMissions();
  ASSERT_NE(screen, nullptr);
  const std::string first = Active().id;
  EXPECT_TRUE(Shows(Path("Headline/Text")));
  EXPECT_FALSE(Shows(Path("UnlockWithAd/Offer"))) << "nothing to unlock while the mission runs";

  CompleteInPlay();
  EXPECT_FALSE(Shows(Path("UnlockWithAd/Offer"))) << "completed but its reward not yet taken";
  Manager().CompleteMission(1);  // as the mission-complete screen does, after which the player
  ShowMissions();                // opens the missions again
  EXPECT_FALSE(Shows(Path("Headline/Text")));
  ASSERT_TRUE(Shows(Path("UnlockWithAd/Offer")));
  EXPECT_EQ(Shown(Path("UnlockWithAd/Offer/WatchVideo/Label")), "Watch");
  Shoot("missions-offer-en");
  InLanguage(true);
  engine.RunSeconds(1);  // the time left is written every second
  Shoot("missions-offer-zh");
  InLanguage(false);

  const int streak = Data().RetentionDays();
  auto* coins = content.Load<Currency>("data/economy/coins.json");
  const int coinsBefore = coins->Amount();
  const std::vector<std::string> rowsBefore = RowTexts();

  // Skipped: nothing opens, the button can be pressed again.
  services.publisher.ScriptRewardClose({"0", 2});
  ButtonMethodCallerWhenAdWatched* watch = WatchButton();
  ASSERT_NE(watch, nullptr);
  watch->OnPointerClick();
  EXPECT_TRUE(watch->IsWaitingForAd());
  engine.RunFrames(10);
  EXPECT_FALSE(watch->IsWaitingForAd());
  EXPECT_EQ(Active().id, first) << "a skipped video unlocks nothing";
  EXPECT_TRUE(Shows(Path("UnlockWithAd/Offer")));

  // Watched: the next mission, fresh, on the same screen.
  engine.RunSeconds(2.5f);  // the next video is loaded
  ASSERT_TRUE(VindleAdManager::Instance()->IsReadyVideo());
  watch->OnPointerClick();
  engine.RunFrames(10);
  ASSERT_NE(Active().id, first) << "the video opened the next mission";
  const std::string second = Active().id;
  EXPECT_TRUE(Active().IsActive());
  EXPECT_FALSE(Active().IsCompleted());
  EXPECT_FALSE(Active().WasRewarded());
  for (MissionObjective* objective : Active().objectives) EXPECT_EQ(objective->Amount(), 0) << objective->id;
  EXPECT_FALSE(Shows(Path("UnlockWithAd/Offer"))) << "the new mission runs";
  EXPECT_TRUE(Shows(Path("Headline/Text")));
  EXPECT_NE(RowTexts(), rowsBefore) << "the rows show the new mission's objectives";
  EXPECT_EQ(RowTexts().size(), Active().objectives.size());
  EXPECT_EQ(Data().RetentionDays(), streak) << "a video unlock leaves the streak alone";
  EXPECT_EQ(coins->Amount(), coinsBefore);
  EXPECT_EQ(DesignEvents("button:ads:next_mission"), 2) << "both presses are counted";
  EXPECT_EQ(DesignEvents("next_mission_impression"), 2);
  EXPECT_EQ(DesignEvents("next_mission_video_reward"), 1) << "one video watched to the end";

  engine.RunSeconds(1.5f);  // the new rows' reveal
  Shoot("missions-after-video-en");
  CloseRecords();
  OpenRecords();
  EXPECT_EQ(Data().SavedMissionId(), second) << "the unlocked mission is the saved one";
}

// The time-left label follows the game's wall clock: it counts down to the local midnight, a new
// mission starts after it (the label starting a fresh day), and a clock set back before the
// mission's start shows at most a day and opens nothing.
TEST_F(MissionOffer, TimeLeftCountsToMidnightAndSurvivesAClockSetBack) {
  now = LocalTime(10, 23, 59, 50);
  OpenMissions();
  ASSERT_NE(screen, nullptr);
  const std::string first = Active().id;
  const std::string label = Path("TimeLeft");
  const struct {
    Clock::time_point at;
    const char* shows;
    bool nextMission;
  } steps[] = {
      {LocalTime(10, 23, 59, 55), "New mission in 0h 0m 5s", false},
      {LocalTime(11, 0, 0, 5), "New mission in 23h 59m 55s", true},   // past midnight: the next mission
      {LocalTime(11, 6, 15, 30), "New mission in 17h 44m 30s", true},
      {LocalTime(11, 1, 0, 0), "New mission in 23h 0m 0s", true},     // set back an hour and more
      {LocalTime(9, 12, 0, 0), "New mission in 23h 59m 59s", true},    // set back before the start
      {LocalTime(11, 23, 59, 59), "New mission in 0h 0m 1s", true},
  };
  for (const auto& step : steps) {
    now = step.at;
    engine.RunSeconds(6);  // the label every second, the manager's expiry check every five
    EXPECT_EQ(Shown(label), step.shows);
    EXPECT_EQ(Active().id != first, step.nextMission) << step.shows;
  }
  EXPECT_EQ(Data().RetentionDays(), 0);
  InLanguage(true);
  engine.RunSeconds(1);
  EXPECT_NE(Shown(label).find("0h 0m 1s"), std::string::npos) << Shown(label);
  EXPECT_EQ(Shown(label).find("New mission"), std::string::npos) << "translated";
}

}  // namespace

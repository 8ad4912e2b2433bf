/*
 * Reports the outcome of a run to the analytics manager and to the social app events. At start it
 * subscribes to the game rules: a game over sends score, death place and coins, a completed level
 * sends the survived segment, and a cleared boss sends the world progress. The game-over report
 * goes through the execution queue when there is one, while the other two are sent at once.
 */
#include "game/online/LevelTracking.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/economy/CountedObject.h"
#include "game/fighters/controls/ControlsCollection.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/ExecutionManager.h"
#include "game/framework/utils/StringUtils.h"
#include "game/modes/RulesIsland.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/Stat.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/social/SocialAppEvents.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/SegmentCreator.h"

void LevelTracking::Fields(eng::FieldVisitor& v) {
  v("_gameRules", _gameRules);
  v("_progressData", _progressData);
  v("_controls", _controls);
  v("totalCoins", totalCoins);
  v("levelCoins", levelCoins);
  v("enemyCoins", enemyCoins);
  v("multiplier", multiplier);
}

void LevelTracking::OnStart() {
  RulesIsland* rules = _gameRules.Get();
  if (!rules) return;
  rules->GameOver.Add(this, &LevelTracking::OnGameOver);
  rules->OnLevelCompleted.Add(this, &LevelTracking::OnLevelCompleted);
  rules->BossCleared.Add(this, &LevelTracking::OnBossCleared);
  // Remembers the rules object that was really subscribed to. OnDestroy unsubscribes from this
  // one, even if _gameRules points elsewhere by then, and does nothing when no rules were found at
  // start.
  _subscribed.Reset(rules);
}

void LevelTracking::OnDestroy() {
  if (RulesIsland* rules = _subscribed.Get()) {
    rules->GameOver.Remove(this, &LevelTracking::OnGameOver);
    rules->OnLevelCompleted.Remove(this, &LevelTracking::OnLevelCompleted);
    rules->BossCleared.Remove(this, &LevelTracking::OnBossCleared);
  }
}

std::string LevelTracking::SceneName() {
  eng::Scene* scene = eng::SceneManager::activeScene();
  return scene ? scene->name() : std::string();
}

std::string LevelTracking::SegmentName() const {
  RulesIsland* rules = _gameRules.Get();
  SegmentCreator* creator = rules ? rules->segmentCreator.Get() : nullptr;
  LevelSegment* segment = creator ? creator->GetCurrentSegment() : nullptr;
  // A segment object named "Forest(Clone)" is reported as "Forest", so spawned copies share one
  // event name with their template. Without rules, creator or current segment the name is empty.
  return segment ? Tarnwick::Utils::StringUtils::ReplaceAll(segment->gameObject().name, "(Clone)", "") : std::string();
}

void LevelTracking::OnGameOver() {
  // The queue may run the report after this component is destroyed, so the callback holds a handle
  // instead of a plain pointer and then does nothing.
  eng::Ref<LevelTracking> self(this);
  auto track = [self] {
    if (LevelTracking* tracker = self.Get()) tracker->TrackGameOver();
  };
  if (ExecutionManager* queue = ExecutionManager::script())
    queue->ExecuteWhenReady(std::move(track));
  else
    track();
}

void LevelTracking::TrackGameOver() {
  AnalyticsManager* analytics = AnalyticsManager::script();
  // Scene and segment are read when the report runs, not when the game over was raised, so a
  // delayed report names whatever is current at that moment.
  const std::string scene = SceneName();
  const std::string segment = SegmentName();
  Player* player = PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr;
  // A missing player or score item is reported as a score of 0 rather than suppressing the events.
  const float score = player && player->scoreItem ? player->scoreItem->score : 0.0f;
  if (analytics) {
    analytics->TrackEvent(scene + ":score", score);
    analytics->TrackEvent(scene + ":died:" + segment);
  }
  const RulesIsland* rules = _gameRules.Get();
  // Sent even without an analytics manager, with 0 standing in for missing sources. The multiplier
  // is reported as its amount plus 2: an amount of 3 gives 5, and no multiplier object gives 2.
  SocialAppEvents::Log("GameOver", {{"GameMode", scene},
                                    {"Score", score},
                                    {"DeathSegmentName", segment},
                                    {"CurrentWorldProgress", rules ? rules->GetWorldProgress() : 0.0f},
                                    {"TotalWorldsCleared", _progressData ? _progressData->WorldsCleared() : 0},
                                    {"Multilplier", (multiplier ? multiplier->Amount() : 0) + 2},
                                    {"Coins", totalCoins ? totalCoins->GetAmount() : 0.0f}});
  SocialAppEvents::Log("SegmentDied", {{"SegmentName", segment}});
  // The coin amounts below go only to the analytics manager, so the report ends here without one.
  if (!analytics) return;
  const struct {
    Stat* stat;
    const char* id;
  } coins[] = {{totalCoins, "LevelTotalCoins"}, {levelCoins, "LevelCoins"}, {enemyCoins, "EnemyCoins"}};
  // Unset stats and amounts of 0 or less are skipped. With 30 total coins, 0 level coins and no
  // enemy stat, only "LevelTotalCoins" is sent, with 30.
  for (const auto& c : coins)
    if (c.stat && c.stat->GetAmount() > 0)
      analytics->TrackResourceGained("Coins", c.stat->GetAmount(), "LevelLooting", c.id);
}

void LevelTracking::OnLevelCompleted() {
  const std::string segment = SegmentName();
  if (AnalyticsManager* analytics = AnalyticsManager::script())
    analytics->TrackEvent(SceneName() + ":survived:" + segment);
  SocialAppEvents::Log("SegmentCompleted", {{"SegmentName", segment}});
}

void LevelTracking::OnBossCleared() {
  // Both reports take their numbers from the progress data, so without it neither is sent. With 3
  // worlds cleared and 5 tries, the social event gets level 3 with 5 attempts and the analytics
  // manager gets "3" and 5.
  if (!_progressData) return;
  SocialAppEvents::LevelAchieved(_progressData->WorldsCleared(), {{"Attempts", _progressData->TriesInCurrentWorld()}});
  if (AnalyticsManager* analytics = AnalyticsManager::script())
    analytics->TrackProgressComplete(std::to_string(_progressData->WorldsCleared()),
                                     _progressData->TriesInCurrentWorld());
}

// Lists only the design and progress events, as templates; the social app events and the coin
// gains are not included.
std::vector<std::string> LevelTracking::GetTrackingId() {
  return {"[SCENE_NAME]:score", "[SCENE_NAME]:died:[SEGMENT_NAME]", "[SCENE_NAME]:survived:[SEGMENT_NAME]",
          "level:[WORLDNUMBER] [ATTEMPTS]"};
}

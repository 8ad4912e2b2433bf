/*
 * Drives the run as a loop of events: a created segment places the player and hooks up its kills,
 * and a completed one updates the counts and starts a routine that asks the creator for the next.
 * A death starts another routine, which leads to a resurrection, a screen with an offer, or
 * OnFailed. The player's condition can change while a routine waits, so both check it again before
 * acting. clearedLevelsInWorld ties the parts together: the level number, the boss level and the
 * world progress are derived from it.
 */
#include "game/modes/RulesIsland.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/economy/CountedObject.h"
#include "game/economy/boosters/Booster.h"
#include "game/fighters/player/Player.h"
#include "game/framework/StateController.h"
#include "game/framework/pause/PauseManager.h"
#include "game/modes/KillComboMeter.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/StatHighNumber.h"
#include "game/modes/StatLowNumber.h"
#include "game/progression/upgrades/CharacterUpgrades.h"
#include "game/progression/upgrades/UpgradeTemplate.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/publisher/BrumloEvent.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/VindleAdManager.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/run/OverlayRetryBoss.h"
#include "game/ui/overlays/run/OverlayRevive.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DTargets.h"
#include "game/world/effects/LevelHitFeedback.h"
#include "game/world/placeholders/SpawnConditionValue.h"
#include "game/world/props/VenueAssetsManager.h"
#include "game/world/segments/LevelRandomizerIslandMode.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/LevelSegmentData.h"
#include "game/world/segments/SegmentCreator.h"
#include "game/world/segments/SegmentStartPosition.h"
#include "game/world/segments/World.h"
#include "game/world/segments/WorldCollection.h"

namespace {
// Stops at INT_MAX instead of overflowing, so a saved counter can be raised on every run.
int PlusOne(int value) { return value < INT_MAX ? value + 1 : value; }
}  // namespace

void RulesIsland::Fields(eng::FieldVisitor& v) {
  v("statLevelsCleared", statLevelsCleared);
  v("fastestLevel", fastestLevel);
  v("slowestLevel", slowestLevel);
  v("progressData", progressData);
  v("diffculty", diffculty);
  v("enemyLevel", enemyLevel);
  v("worlds", worlds);
  v("upgrades", upgrades);
  v("deaths", deaths);
  v("upgradeResurrect", upgradeResurrect);
  v("overlayBossRetryTemplate", overlayBossRetryTemplate);
  v("overlayReviveTemplate", overlayReviveTemplate);
  v("reviveAttempts", reviveAttempts);
}

void RulesIsland::OnCreate() {
  if (diffculty) diffculty->value = 0;
  RulesSinglePlayerWithHighscore::OnCreate();
}

// The order matters: the world reaches the randomizer and the player's events are bound before
// StartGame is raised, and the segment creator, which starts after this object, finds the world
// already set.
void RulesIsland::OnStart() {
  RulesSinglePlayerWithHighscore::OnStart();
  failFlg = false;
  if (progressData) {
    progressData->SetTriesInCurrentWorld(PlusOne(progressData->TriesInCurrentWorld()));
    progressData->SetSegmentsInLastRun(0);
  } else {
    eng::Debug::LogError("RulesIsland on " + gameObject().name + ": no progressData set; the run is not saved");
  }
  SetWorldProgress(0);
  SetWorldById(progressData ? progressData->SavedVenueId() : std::string());
  if (Player* p = player.Get()) {
    p->OnDead.Add(this, &RulesIsland::OnCharacterDead);
    p->ResurectDone.Add(this, &RulesIsland::OnResurectDone);
    if (Camera2D* camera = Camera2D::script(); camera && camera->targets)
      camera->targets->SetTarget(&p->gameObject(), true);
  }
  DispatchStartGame();
}

void RulesIsland::OnDestroy() {
  RulesSinglePlayerWithHighscore::OnDestroy();
  // A segment that outlives this object must not call into it.
  if (LevelSegment* segment = _enemyClearedSegment.Get())
    segment->EnemyCleared.Remove(this, &RulesIsland::OnEnemyCleared);
  if (OverlayRetryBoss* screen = overlayBossRetryInstance.Get()) {
    // Unhooked before closing, so that nothing the screen raises while it closes can reach
    // OnDontRetryBoss and fail the run during teardown.
    ForgetRetryOverlay();
    if (screen->IsOpen()) screen->Close();
  }
  if (OverlayRevive* screen = overlayReviveInstance.Get()) {
    ForgetReviveOverlay();
    if (screen->IsOpen()) screen->Close();
  }
  if (Player* p = player.Get()) {
    p->OnDead.Remove(this, &RulesIsland::OnCharacterDead);
    p->ResurectDone.Remove(this, &RulesIsland::OnResurectDone);
  }
}

void RulesIsland::UpdateWithPause() {
  // The two clocks differ: this one keeps running while only the default layer is paused, so the
  // 0.3 s between segments uses up part of the 0.8 s combo window, while levelTime stands still.
  timeSinceLastKill += deltaTime;
  const PauseManager* pause = PauseManager::script();
  if (!pause || !pause->IsPaused(pause->GetDefaultLayer())) levelTime += deltaTime;
}

// ---- worlds ----

void RulesIsland::SetWorldProgress(float progress) {
  if (progressData) progressData->SetProgress(progress);
  WorldProgress();
}

float RulesIsland::GetWorldProgress() const { return progressData ? progressData->Progress() : 0.0f; }

// Null entries are skipped. The fallback to SetWorldByIndex also covers a missing collection,
// which is reported there.
void RulesIsland::SetWorldById(const std::string& id) {
  if (worlds)
    for (World* candidate : worlds->GetWorlds())
      if (candidate && candidate->id == id) {
        SetWorld(candidate);
        return;
      }
  SetWorldByIndex(0);
}

void RulesIsland::SetWorldByIndex(int index) {
  if (!worlds) {
    eng::Debug::LogError("RulesIsland on " + gameObject().name + ": no worlds set");
    return;
  }
  SetWorld(worlds->GetWorldByIndex(index));
}

void RulesIsland::SetWorld(World* newWorld) {
  // Both fields are updated before the randomizer is looked up, so they change even when the error
  // below is logged.
  oldWorld = world;
  world = newWorld;
  SegmentCreator* creator = segmentCreator.Get();
  auto* island = creator ? dynamic_cast<LevelRandomizerIslandMode*>(creator->levelRandomizer.Get()) : nullptr;
  if (!island) {
    eng::Debug::LogError("RulesIsland on " + gameObject().name +
                         ": the segment creator needs an island randomizer");
    return;
  }
  island->SetWorld(world, WorldNumber(), levelBeforeBoss);
}

// The WorldsCleared value itself serves as the number, so raising it in SwitchToNextWorld is what
// moves the number on. Without progress data it stays 1.
int RulesIsland::WorldNumber() const { return progressData ? progressData->WorldsCleared() : 1; }

// ---- analytics ----

std::string RulesIsland::LevelPart() const {
  // On the boss level of world 2, ten levels are cleared and this gives "level_2_11".
  return "level_" + std::to_string(WorldNumber()) + "_" + std::to_string(LevelNumber());
}

void RulesIsland::LogStage(const char* suffix) const {
  VindleAnalyticsManager::Instance()->LogEvent(
      LOG_STAGE, "stage" + std::to_string(WorldNumber()) + "_" + std::to_string(LevelNumber()) + "_" + suffix);
}

void RulesIsland::DesignStage(const char* what) const {
  VindleAnalyticsManager::DesignEvent(LOG_SDK, "User_Processes", LevelPart(), what);
}

// ---- segments ----

void RulesIsland::OnSegmentCreated(LevelSegment* segment) {
  RulesSinglePlayerWithHighscore::OnSegmentCreated(segment);
  if (!segment) return;
  if (VenueAssetsManager* venue = VenueAssetsManager::script(); venue && segment->data)
    venue->SetVenue(segment->data->GetVenue());
  // True on level 1 and on level 11, the boss level, whose retry is offered for a video.
  if (clearedLevelsInWorld == 0 || clearedLevelsInWorld == levelBeforeBoss)
    VindleAdManager::Instance()->CheckAndLoadVideo();
  LogStage("enter");
  DesignStage("enter");
  if (VenueAssetsManager* venue = VenueAssetsManager::script()) venue->SetProgress(GetWorldProgress());
  // Starts with the segment, so the wait before its creation never counts as level time.
  levelTime = 0;
  // Entering a segment uses the resurrection path to move the player to the start; the run's first
  // segment passes a time of 0.
  ResurrectAtSegmentStart(clearedLevels == 0 ? 0.0f : ENTER_TIME);
  // One segment is listened to at a time: without the removal, a kill on the previous one would
  // still score here.
  if (LevelSegment* old = _enemyClearedSegment.Get()) old->EnemyCleared.Remove(this, &RulesIsland::OnEnemyCleared);
  _enemyClearedSegment.Reset(segment);
  segment->EnemyCleared.Add(this, &RulesIsland::OnEnemyCleared);
  // Raised last, when the kill handler is already bound to the boss segment.
  if (clearedLevelsInWorld == levelBeforeBoss) BossReached();
}

void RulesIsland::OnSegmentDestroyed(LevelSegment* segment) {
  RulesSinglePlayerWithHighscore::OnSegmentDestroyed(segment);
  if (segment) segment->EnemyCleared.Remove(this, &RulesIsland::OnEnemyCleared);
}

// The creator's current segment decides the place, so it has to be current before this is called.
// Without a player, a segment or a start position, nothing moves.
void RulesIsland::ResurrectAtSegmentStart(float time) {
  Player* p = player.Get();
  SegmentCreator* creator = segmentCreator.Get();
  LevelSegment* segment = creator ? creator->GetCurrentSegment() : nullptr;
  const SegmentStartPosition* start = segment ? segment->GetFirstStartPosition() : nullptr;
  if (!p || !start) return;
  // The start position's place in the world: segments are not always created at the origin.
  p->Resurect(start->transform().position2(), time);
}

// Kills 0.5 s apart raise the combo to 1, 2, 3 and 4 and add 0.08, 0.16, 0.24 and 0.32, together
// about the 0.8 of the default cap. A gap of 0.8 s or more starts again at 1.
void RulesIsland::OnEnemyCleared(Creature* creature) {
  SpecialMeter* meter = SpecialMeter::script();
  if (timeSinceLastKill < COMBO_WINDOW) {
    killCombo = PlusOne(killCombo);
    if (LevelHitFeedback* feedback = LevelHitFeedback::script(); feedback && creature)
      feedback->Add(feedback->gfxSpecialMeter.Get(), creature->transform().position());
  } else {
    killCombo = 1;
  }
  if (meter) meter->Add(0.08f * static_cast<float>(killCombo));
  // Reset after the window test above, which needs the time since the previous kill.
  timeSinceLastKill = 0;
  if (Player* p = player.Get(); p && p->scoreItem) p->scoreItem->AddToScore(meter ? meter->GetMultiplier() : 1.0f);
  EnemyKilled();
}

void RulesIsland::OnSegmentCompleted() {
  // A failed run reports no completion, but the counts below still go on.
  if (!failFlg) {
    // Sent before the counters rise, because LevelNumber is one more than the levels cleared in
    // this world.
    LogStage("complete");
    DesignStage("success");
    LogStage("finish");
    DesignStage("finish");
    VindleAnalyticsManager::DesignEvent(LOG_CLOUD, "stage_finish", std::nullopt, std::nullopt);
  }
  clearedLevels = PlusOne(clearedLevels);
  clearedLevelsInWorld = PlusOne(clearedLevelsInWorld);
  if (progressData) progressData->SetSegmentsInLastRun(PlusOne(progressData->SegmentsInLastRun()));
  float pause = NEXT_SEGMENT_PAUSE;
  SegmentCreator* creator = segmentCreator.Get();
  // A world whose run has nothing left (a draw without candidate) ends here too, rather than asking
  // the creator for a segment it does not have.
  const bool worldDone = clearedLevelsInWorld >= levelBeforeBoss + 2 || (creator && creator->GetNextSegments().empty());
  // Levels 1 to 10 are ordinary, 11 is the boss and 12 the reward, so twelve cleared levels end
  // the world.
  if (worldDone) {
    SwitchToNextWorld();
    pause = 0;
  }
  // Five cleared levels give 0.5 and the boss level gives 11 / 10, capped at 1. After a switch the
  // count is 0, so the progress starts over.
  SetWorldProgress(std::min(static_cast<float>(clearedLevelsInWorld) / static_cast<float>(levelBeforeBoss), 1.0f));
  if (statLevelsCleared) statLevelsCleared->Add(1);
  const float t = levelTime;
  if (fastestLevel && fastestLevel->GetAmount() > t) fastestLevel->SetAmount(t);
  if (slowestLevel && t > slowestLevel->GetAmount()) slowestLevel->SetAmount(t);
  OnLevelCompleted();
  // For a dead player nothing is started here; OnResurectDone sees the completed segment and asks
  // for the next one.
  if (!PlayerIsDead()) StartRoutine(NextSegmentAfterPause(pause));
}

void RulesIsland::SwitchToNextWorld() {
  const int count = worlds ? static_cast<int>(worlds->GetWorlds().size()) : 0;
  // Looked up before the saved id is overwritten below. The step after the last world wraps: with
  // three worlds, index 2 leads to 0.
  const int index = worlds && progressData ? worlds->GetWorldIndexById(progressData->SavedVenueId()) : 0;
  const int next = index + 1 < count ? index + 1 : 0;
  BossCleared();
  if (World* coming = worlds ? worlds->GetWorldByIndex(next) : nullptr) coming->SetNewRandomName();
  if (enemyLevel) {
    int best = 0;
    if (upgrades && upgrades->attack) best = std::max(best, upgrades->attack->CurrStep());
    if (upgrades && upgrades->defence) best = std::max(best, upgrades->defence->CurrStep());
    // This raises enemies to at most seven steps beyond the better upgrade: with a best step of 4,
    // level 10 still becomes 11, and 11 stays until that step rises.
    if (enemyLevel->Amount() <= best + 6) enemyLevel->SetAmount(PlusOne(enemyLevel->Amount()));
  }
  if (progressData) {
    // Raised before SetWorldByIndex, which hands WorldNumber to the randomizer.
    progressData->SetWorldsCleared(PlusOne(progressData->WorldsCleared()));
    progressData->SetTriesInCurrentWorld(0);
  }
  // Credits the finished world, so it has to come before SetWorldByIndex replaces `world`.
  if (world) world->SetTimesCleared(PlusOne(world->TimesCleared()));
  SetWorldByIndex(next);
  // Reads the new `world`, so the next run starts there.
  if (progressData && world) progressData->SetSavedVenueId(world->id);
  if (diffculty) diffculty->value += 1;
  clearedLevelsInWorld = 0;
  // By now the randomizer holds the new world and the level count is back at 0.
  if (SegmentCreator* creator = segmentCreator.Get()) creator->Flush();
}

eng::Routine RulesIsland::NextSegmentAfterPause(float pause) {
  // Without a pause the segment is asked for directly and the default layer is left running.
  if (pause <= 0) {
    CreateNextSegment();
    co_return;
  }
  co_await PauseDefaultLayerFor(pause);
  CreateNextSegment();
}

void RulesIsland::CreateNextSegment() {
  // A player who died meanwhile (the last enemy and the player fell in the same step) gets the
  // next segment when the resurrection is done, not a free life from the segment's entry.
  if (PlayerIsDead() || isGameOver) return;
  if (SegmentCreator* creator = segmentCreator.Get()) creator->CreateSegment();
}

// A missing player counts as alive, so segments keep coming without one.
bool RulesIsland::PlayerIsDead() const {
  const Player* p = player.Get();
  return p && p->HasDied();
}

// ---- death ----

void RulesIsland::OnCharacterDead(Creature*, eng::Vec2) { StartRoutine(DeathPause(DEATH_PAUSE)); }

eng::Routine RulesIsland::DeathPause(float pause) {
  co_await PauseDefaultLayerFor(pause);
  DieOrResurrect();
}

// Acts only when the segment was completed while the player was down; in an unfinished one the
// player simply plays on.
void RulesIsland::OnResurectDone() {
  SegmentCreator* creator = segmentCreator.Get();
  const LevelSegment* segment = creator ? creator->GetCurrentSegment() : nullptr;
  if (segment && segment->WasCompleted() && !isGameOver) creator->CreateSegment();
}

// Tries the ways back in turn and returns as soon as one is taken; a branch that cannot make its
// screen falls through, and the last resort is OnFailed. The death is counted and reported first,
// even if the player then comes back.
void RulesIsland::DieOrResurrect() {
  // Brought back meanwhile: there is nothing to offer.
  if (!PlayerIsDead() || isGameOver) return;
  if (deaths) deaths->Add(1);
  BrumloEvent::Instance()->DeadEvent(WorldNumber(), LevelNumber());
  LogStage("fail");
  DesignStage("fail");
  LogStage("finish");
  DesignStage("finish");
  VindleAnalyticsManager::DesignEvent(LOG_CLOUD, "stage_finish", std::nullopt, std::nullopt);

  // Boss retries and revives leave timesResurrected alone, so they do not use up the booster's
  // single turn.
  if (upgradeResurrect && upgradeResurrect->IsInUse() && timesResurrected <= 0) {
    timesResurrected = PlusOne(timesResurrected);
    upgradeResurrect->Use();
    ResurrectAtSegmentStart(RESURRECT_TIME);
    Resurrect();
    return;
  }
  OverlayManager* overlays = OverlayManager::script();
  if (clearedLevelsInWorld == levelBeforeBoss && !hasShownResurrectWithAd && overlayBossRetryTemplate) {
    // Set before the screen is made, so the offer is tried once even when no screen results and
    // the death moves on to the revive branch.
    hasShownResurrectWithAd = true;
    auto* screen = dynamic_cast<OverlayRetryBoss*>(overlays ? overlays->GetCached(overlayBossRetryTemplate.Get()) : nullptr);
    if (screen) {
      overlayBossRetryInstance.Reset(screen);
      screen->Dismissed.Add(this, &RulesIsland::OnDontRetryBoss);
      screen->Retry.Add(this, &RulesIsland::OnRetryBoss);
      overlays->AddOverlay(screen);
      return;
    }
  }
  if (reviveAttempts >= 1 && overlayReviveTemplate) {
    // The pause and the REVIVE state come before the screen, and both are taken back below if none
    // can be made.
    if (PauseManager* pause = PauseManager::script(); pause && !pause->IsAllPaused()) {
      LogTool::Log("StopGame", "RulesIsland", "DieOrResurrect");
      pause->PauseAll();
    }
    if (StateController* states = StateController::script())
      states->ChangeState(StateController::UIState::REVIVE, false, true);
    auto* screen = dynamic_cast<OverlayRevive*>(overlays ? overlays->GetCached(overlayReviveTemplate.Get()) : nullptr);
    if (screen) {
      overlayReviveInstance.Reset(screen);
      // Bound before AddOverlay, so an answer raised while the screen opens is not missed.
      screen->Dismissed.Add(this, &RulesIsland::OnDontReviveFromOverlay);
      screen->Revive.Add(this, &RulesIsland::OnReviveFromOverlay);
      overlays->AddOverlay(screen);
      // The screen gets the count including this attempt: 3, then 2, then 1 with the default
      // setting. A screen that could not be made costs none.
      screen->SetReviveAttempts(reviveAttempts);
      --reviveAttempts;
      return;
    }
    // No screen could be made: the game must not stay paused behind nothing.
    if (StateController* states = StateController::script()) states->RemoveState(StateController::UIState::REVIVE);
    if (PauseManager* pause = PauseManager::script()) pause->ResumeAll();
  }
  OnFailed();
}

void RulesIsland::OnFailed() {
  // Set before the dispatch, so GameOver listeners already find the run marked as failed.
  failFlg = true;
  DispatchGameOver();
}

void RulesIsland::ForgetRetryOverlay() {
  OverlayRetryBoss* screen = overlayBossRetryInstance.Get();
  overlayBossRetryInstance.Reset(nullptr);
  if (!screen) return;
  screen->Dismissed.Remove(this, &RulesIsland::OnDontRetryBoss);
  screen->Retry.Remove(this, &RulesIsland::OnRetryBoss);
}

// The screen comes from GetCached and may be handed out again, so handlers left on it could answer
// twice after a later death.
void RulesIsland::ForgetReviveOverlay() {
  OverlayRevive* screen = overlayReviveInstance.Get();
  overlayReviveInstance.Reset(nullptr);
  if (!screen) return;
  screen->Dismissed.Remove(this, &RulesIsland::OnDontReviveFromOverlay);
  screen->Revive.Remove(this, &RulesIsland::OnReviveFromOverlay);
}

void RulesIsland::OnRetryBoss() {
  LogStage("revive");
  DesignStage("revive");
  // Comes before the resurrection, so a Dismissed raised afterwards cannot reach OnDontRetryBoss
  // and fail the run just saved.
  ForgetRetryOverlay();
  // The booster is optional: the retry was paid for by the video either way.
  if (upgradeResurrect) {
    // Given and used at once, so the retry is not taken from boosters the player already owns.
    upgradeResurrect->Give(1);
    upgradeResurrect->Use();
  }
  ResurrectAtSegmentStart(RESURRECT_TIME);
  Resurrect();
}

void RulesIsland::OnDontRetryBoss(Overlay*) {
  ForgetRetryOverlay();
  OnFailed();
}

void RulesIsland::OnReviveFromOverlay() {
  eng::Debug::Log("RulesIsland.OnReviveFromOverlay();");
  LogStage("revive");
  DesignStage("revive");
  ForgetReviveOverlay();
  if (upgradeResurrect) {
    upgradeResurrect->Give(1);
    upgradeResurrect->Use();
  }
  ResurrectAtSegmentStart(RESURRECT_TIME);
  Resurrect();
}

void RulesIsland::OnDontReviveFromOverlay(Overlay*) {
  // The run ends in both cases; a missing instance only adds the error to the log.
  if (overlayReviveInstance)
    ForgetReviveOverlay();
  else
    eng::Debug::LogError("_overlayReviveInstance == null");
  OnFailed();
}

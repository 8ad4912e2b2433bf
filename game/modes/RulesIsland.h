#pragma once
// The island run, the main mode. A run streams the segments of one world after another: ten
// ordinary levels, the boss level and the reward segment of each world, drawn in that order by the
// island randomizer. The rules pick the saved world, score every kill through the kill-combo meter,
// count levels and worlds, switch to the next world after a world's last segment (without a pause;
// every other completed segment is followed by a 0.3 s pause of the default layer), keep the run's
// statistics and send the stage analytics ("stage{W}_{L}_enter", "_complete", "_finish", "_fail",
// "_revive").
//
// Death: 0.5 s with the default layer paused, then at most one way back, in this order: an owned
// resurrect booster (once a run), the boss retry after a rewarded video (once a run, boss level only),
// the revive screen (video or coins, `reviveAttempts` times a run, every layer paused meanwhile);
// otherwise, or when the player declines, the run is over (DispatchGameOver).
//
// A next segment is never created while the player is dead: it comes when the resurrection ends. A
// world whose run has no segment left ends there, as if its last segment was done.
//
// The scene starts, in order: the StartGame listeners, this object, then the segment creator.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/modes/RulesSinglePlayerWithHighscore.h"

class Booster;
class CharacterUpgrades;
class CountedObject;
class Creature;
class LevelSegment;
class Overlay;
class OverlayRetryBoss;
class OverlayRevive;
class SpawnConditionValue;
class Stat;
class StatHighNumber;
class StatLowNumber;
class VenueProgressData;
class World;
class WorldCollection;

class RulesIsland : public RulesSinglePlayerWithHighscore {
  ENG_TYPE(RulesIsland, RulesSinglePlayerWithHighscore)

  static constexpr int LEVEL_BEFORE_BOSS = 10;
  static constexpr float NEXT_SEGMENT_PAUSE = 0.3f;
  static constexpr float DEATH_PAUSE = 0.5f;
  static constexpr float COMBO_WINDOW = 0.8f;
  static constexpr float RESURRECT_TIME = 2.0f;
  static constexpr float ENTER_TIME = 0.4f;
  // Analytics targets: EventStats | CloudAnalytics for the stage events, VindleSdk, CloudAnalytics.
  static constexpr int LOG_STAGE = 18;
  static constexpr int LOG_SDK = 32;
  static constexpr int LOG_CLOUD = 16;

  // Raised when a world's boss segment is created.
  eng::Event<> BossReached;
  // Raised once per finished world, before the switch; `world` is still the finished one.
  eng::Event<> BossCleared;
  eng::Event<> EnemyKilled;
  // Raised after every resurrection the rules grant.
  eng::Event<> Resurrect;
  // Raised after every write of the world progress.
  eng::Event<> WorldProgress;

  // Settings.
  Stat* statLevelsCleared = nullptr;
  StatLowNumber* fastestLevel = nullptr;
  StatHighNumber* slowestLevel = nullptr;
  VenueProgressData* progressData = nullptr;
  SpawnConditionValue* diffculty = nullptr;
  CountedObject* enemyLevel = nullptr;
  WorldCollection* worlds = nullptr;
  CharacterUpgrades* upgrades = nullptr;
  Stat* deaths = nullptr;
  Booster* upgradeResurrect = nullptr;
  eng::Ref<OverlayRetryBoss> overlayBossRetryTemplate;
  eng::Ref<OverlayRevive> overlayReviveTemplate;
  int reviveAttempts = 3;
  void Fields(eng::FieldVisitor& v);

  // Run state.
  int levelBeforeBoss = LEVEL_BEFORE_BOSS;
  int clearedLevels = 0;
  int clearedLevelsInWorld = 0;
  // Game time of the current level (the default layer's time: pauses and the background excluded).
  float levelTime = 0;
  bool failFlg = false;
  float timeSinceLastKill = 0;
  int killCombo = 0;
  World* world = nullptr;
  World* oldWorld = nullptr;
  int timesResurrected = 0;
  bool hasShownResurrectWithAd = false;
  eng::Ref<OverlayRetryBoss> overlayBossRetryInstance;
  eng::Ref<OverlayRevive> overlayReviveInstance;

  // The difficulty value to 0, then registers as the scene's rules object.
  void OnCreate() override;
  // The start of a run (see above).
  void OnStart() override;
  void OnDestroy() override;
  void UpdateWithPause() override;

  void OnSegmentCreated(LevelSegment* segment) override;
  void OnSegmentDestroyed(LevelSegment* segment) override;
  void OnSegmentCompleted() override;

  void SetWorldProgress(float progress);
  float GetWorldProgress() const;
  // The first world with that id, else the first world.
  void SetWorldById(const std::string& id);
  void SetWorldByIndex(int index);
  void SetWorld(World* newWorld);
  World* GetWorld() const { return world; }
  World* GetOldWorld() const { return oldWorld; }
  int GetLevelsBeforeBoss() const { return levelBeforeBoss; }
  // W: the current world's number; L: the level being played, 1 to 12.
  int WorldNumber() const;
  int LevelNumber() const { return clearedLevelsInWorld + 1; }

  void OnCharacterDead(Creature* creature, eng::Vec2 position);
  void OnResurectDone();
  void OnRetryBoss();
  void OnDontRetryBoss(Overlay* overlay);
  void OnReviveFromOverlay();
  void OnDontReviveFromOverlay(Overlay* overlay);
  // Ends the run as failed; for bindings made in the scene.
  void OnFailed();

 private:
  void OnEnemyCleared(Creature* creature);
  void SwitchToNextWorld();
  eng::Routine NextSegmentAfterPause(float pause);
  eng::Routine DeathPause(float pause);
  void CreateNextSegment();
  void DieOrResurrect();
  void ResurrectAtSegmentStart(float time);
  void LogStage(const char* suffix) const;
  void DesignStage(const char* what) const;
  std::string LevelPart() const;
  void ForgetRetryOverlay();
  void ForgetReviveOverlay();
  bool PlayerIsDead() const;

  eng::Ref<LevelSegment> _enemyClearedSegment;
};

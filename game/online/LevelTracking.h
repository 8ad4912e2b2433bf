#pragma once
// The island run's analytics: at game over (through the execution queue, one action a frame) the
// run's score, the segment the player died in and the coin totals; for each completed level the
// segment survived; for each finished world its number and the tries it took.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/online/ITrack.h"

class RulesIsland;
class VenueProgressData;
class ControlsCollection;
class Stat;
class CountedObject;

class LevelTracking : public eng::Component, public ITrack {
  ENG_TYPE(LevelTracking, eng::Component)

  eng::Ref<RulesIsland> _gameRules;
  VenueProgressData* _progressData = nullptr;
  eng::Ref<ControlsCollection> _controls;
  Stat* totalCoins = nullptr;
  Stat* levelCoins = nullptr;
  Stat* enemyCoins = nullptr;
  CountedObject* multiplier = nullptr;
  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  void OnGameOver();
  void TrackGameOver();
  void OnLevelCompleted();
  void OnBossCleared();
  std::vector<std::string> GetTrackingId() override;

  // The active scene's name; the current segment's object name without "(Clone)".
  static std::string SceneName();
  std::string SegmentName() const;

 private:
  eng::Ref<RulesIsland> _subscribed;
};

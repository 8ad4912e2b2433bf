#pragma once
// Base of the pieces that show or hide themselves by the daily mission's state: while enabled it
// follows the mission manager's active mission (moving to each new one) and re-evaluates when the
// mission is completed.
#include "engine/core/Component.h"

class Mission;

class MissionConnection : public eng::Component {
  ENG_TYPE(MissionConnection, eng::Component)

  Mission* activeMission = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  virtual void OnMissionCompleted() { EvaluateShowHide(); }
  virtual void EvaluateShowHide() {}

 private:
  void OnNewMission();
};

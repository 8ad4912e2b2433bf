#pragma once
// A daily mission: a list of objectives. Completed when every objective is (at once for a mission
// without objectives). While active it relays each completed objective (ObjectiveCompleted) and,
// when that was the last, raises Completed. Its rewarded flag is "missions_" + id + "_rewarded".
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"

#include "game/progression/missions/MissionObjective.h"

class Mission : public eng::Asset {
  ENG_TYPE(Mission, eng::Asset)

  std::string id;
  std::vector<MissionObjective*> objectives;
  eng::Event<> Completed;
  eng::Event<MissionObjective*> ObjectiveCompleted;
  void Fields(eng::FieldVisitor& v) {
    v("id", id);
    v("objectives", objectives);
  }

  bool WasRewarded();
  void SetWasRewarded(bool value);
  bool IsActive() const { return active; }

  void Activate();
  void DeActivate();
  bool IsCompleted();
  // Every objective's progress cleared and the rewarded flag cleared.
  void ClearProgress();
  // nullptr outside the list.
  MissionObjective* GetObjectiveAtIndex(int index) const;
  int NumberOfObjectives() const { return static_cast<int>(objectives.size()); }

 private:
  void OnObjectiveCompleted(MissionObjective* objective);
  bool active = false;
};

#pragma once
// The active mission's objective rows: built from the template row when enabled, and rebuilt (with
// their reveal) whenever a new mission starts while it is enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MissionObjectiveUI;

class MissionsUI : public eng::Component {
  ENG_TYPE(MissionsUI, eng::Component)

  eng::Ref<MissionObjectiveUI> _objectiveTemplate;  // a row placed in the layout, kept inactive
  void Fields(eng::FieldVisitor& v) { v("_objectiveTemplate", _objectiveTemplate); }

  void OnEnable() override;
  void OnDisable() override;
  void CreateObjectives(bool wasNew);
  std::vector<MissionObjectiveUI*> Rows() const;

 private:
  void OnNewMission() { CreateObjectives(true); }
  std::vector<eng::Ref<MissionObjectiveUI>> _activeObjectives;
};

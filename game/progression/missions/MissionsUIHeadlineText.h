#pragma once
// The mission headline: shown unless the mission is completed and rewarded.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/progression/missions/MissionConnection.h"

class MissionsUIHeadlineText : public MissionConnection {
  ENG_TYPE(MissionsUIHeadlineText, MissionConnection)

  eng::Ref<eng::GameObject> _content;
  void Fields(eng::FieldVisitor& v) { v("_content", _content); }

  void EvaluateShowHide() override;
};

#pragma once
// The time left of the daily mission, every second while enabled: the translation of translateId
// with "[VALUE]" replaced by the "{h}h {m}m {s}s" text (the bare time without a translation).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include "game/progression/missions/MissionData.h"

class MissionTimeLeft : public eng::Component {
  ENG_TYPE(MissionTimeLeft, eng::Component)

  MissionData* missions = nullptr;
  eng::Ref<eng::Text> text;
  std::string translateId;
  void Fields(eng::FieldVisitor& v) {
    v("missions", missions);
    v("text", text);
    v("translateId", translateId);
  }

  void OnEnable() override;
  void UpdateText();

 private:
  eng::Routine Ticks();
};

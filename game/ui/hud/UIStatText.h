#pragma once
// Shows a statistic's amount (as plain number text) once, when it starts.
#include "engine/ui/Text.h"
#include "game/modes/Stat.h"

class UIStatText : public eng::Component {
  ENG_TYPE(UIStatText, eng::Component)

  eng::Ref<eng::Text> text;
  Stat* stat = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("text", text);
    v("stat", stat);
  }

  void OnStart() override;
};

#pragma once
// A booster visual that also writes its booster's count into a UI text, from its start hook (after
// the base's) and at every change of the counted uses, until destroyed. Subclasses say how the
// count reads.
#include <string>

#include "engine/ui/Text.h"
#include "game/economy/boosters/BoosterVisual.h"

class BoosterVisualCount : public BoosterVisual {
  ENG_TYPE(BoosterVisualCount, BoosterVisual)

  eng::Ref<eng::Text> _text;
  void Fields(eng::FieldVisitor& v) { v("_text", _text); }

  void OnStart() override;
  void OnDestroy() override;
  // The text shown for `count` uses.
  virtual std::string CountText(int count) const { return std::to_string(count); }
  // Writes the current count.
  void WriteCount();

 private:
  void CountChanged(CountedObject*) { WriteCount(); }
};

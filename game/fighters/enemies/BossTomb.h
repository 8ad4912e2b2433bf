#pragma once
// The tombstone left in a boss segment: when it starts it writes how many times the current world's
// boss has been beaten (the world's boss-kill statistic, shortest decimal form) into its text. A
// segment outside the island rules, or a world without the statistic, shows 0.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LevelSegment;
namespace eng {
class TextRenderer;
}

class BossTomb : public eng::Component {
  ENG_TYPE(BossTomb, eng::Component)

  eng::Ref<LevelSegment> segment;  // empty: the segment among the tomb's parents
  eng::Ref<eng::TextRenderer> textKills;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;

  // `amount` in its shortest decimal form: a whole number without a fraction.
  static std::string FormatKills(float amount);
};

#pragma once
// The run's coin readout: "+0" while the statistic is 0 or below, else "+" and the amount with the
// "InGameCoinsIncrease" clip, redrawn when it starts and on every change of the statistic.
#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "game/modes/Stat.h"

class IngameCoinCounter : public eng::Component {
  ENG_TYPE(IngameCoinCounter, eng::Component)

  Stat* stat = nullptr;
  eng::Ref<eng::Text> textComponent;
  eng::Ref<eng::Animation> _increaseAnimation;

  void Fields(eng::FieldVisitor& v) {
    v("stat", stat);
    v("textComponent", textComponent);
    v("_increaseAnimation", _increaseAnimation);
  }

  void OnStart() override;
  void OnDestroy() override;
  void UpdateText();
};

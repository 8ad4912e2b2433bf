#pragma once
// The game-wide defaults of UI motion, one asset stored in the resources as "UISettings".
#include "engine/core/Asset.h"
#include "game/ui/AnimationTimingData.h"

class UISettings : public eng::Asset {
  ENG_TYPE(UISettings, eng::Asset)

  AnimationTimingData* defaultTimingData = nullptr;
  AnimationTimingData* defaultHideTimingData = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("defaultTimingData", defaultTimingData);
    v("defaultHideTimingData", defaultHideTimingData);
  }
};

#pragma once
// The game-wide defaults of UI motion and button sounds, one asset stored in the resources as
// "UISettings" (content/data/UISettings.json) and read through UI::settings(). Authored content:
// the game reads it and never writes it.
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "game/ui/animation/AnimationEasingData.h"
#include "game/ui/animation/AnimationTimingData.h"
#include "game/ui/UI.h"

class UISettings : public eng::Asset {
  ENG_TYPE(UISettings, eng::Asset)

  AnimationTimingData* defaultTimingData = nullptr;
  AnimationTimingData* defaultHideTimingData = nullptr;
  AnimationEasingData* defaultEasingData = nullptr;
  AnimationEasingData* defaultHideEasingData = nullptr;
  eng::GameObject* defaultYesSound = nullptr;  // template of the sound of an allowed click
  eng::GameObject* defaultNoSound = nullptr;   // template of the sound of a refused click

  void Fields(eng::FieldVisitor& v) {
    v("defaultTimingData", defaultTimingData);
    v("defaultHideTimingData", defaultHideTimingData);
    v("defaultEasingData", defaultEasingData);
    v("defaultHideEasingData", defaultHideEasingData);
    v("defaultYesSound", defaultYesSound);
    v("defaultNoSound", defaultNoSound);
  }

  // `own` when set, else that default of the loaded settings; nullptr when neither exists.
  template <class T>
  static T* OrDefault(T* own, T* UISettings::*field) {
    if (own) return own;
    UISettings* settings = UI::settings();
    return settings ? settings->*field : nullptr;
  }
};

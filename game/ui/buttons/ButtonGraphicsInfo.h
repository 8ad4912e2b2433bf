#pragma once
// The two looks of a button (background sprite and graphics colour, enabled and disabled) that a
// ButtonVisualIndicator applies.
#include <string>

#include "engine/core/Asset.h"
#include "game/ui/animation/ColorSwatch.h"

class ButtonGraphicsInfo : public eng::Asset {
  ENG_TYPE(ButtonGraphicsInfo, eng::Asset)

  std::string enabledBackgroundGraphic;  // sprite; empty: the background keeps its sprite
  ColorSwatch* enabledGraphicsColor = nullptr;
  std::string disabledBackgroundGraphic;
  ColorSwatch* disabledGraphicsColor = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("enabledBackgroundGraphic", enabledBackgroundGraphic);
    v("enabledGraphicsColor", enabledGraphicsColor);
    v("disabledBackgroundGraphic", disabledBackgroundGraphic);
    v("disabledGraphicsColor", disabledGraphicsColor);
  }
};

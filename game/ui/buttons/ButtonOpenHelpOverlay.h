#pragma once
// Opens the message screen `target` (the overlay manager's reusable instance) with a help text: the
// picture `sprite` (its pivot at `spritePivot`), and the translations of `headerText` and `bodyText`
// in the current language, a missing or empty one shown as "null". Without a target it does nothing.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/overlays/screens/OverlayMessage.h"

class ButtonOpenHelpOverlay : public UIButton {
  ENG_TYPE(ButtonOpenHelpOverlay, UIButton)

  eng::Ref<OverlayMessage> target;  // the message screen's template
  std::string sprite;
  eng::Vec2 spritePivot{0.5f, 0};
  std::string headerText;  // localization terms
  std::string bodyText;

  void Fields(eng::FieldVisitor& v) {
    v("target", target);
    v("sprite", sprite);
    v("spritePivot", spritePivot);
    v("headerText", headerText);
    v("bodyText", bodyText);
  }

  void ClickAction() override;
};

#pragma once
// An on/off button with a caption: `text` shows the translation of `onString` while on and of
// `offString` while off, and follows language changes.
#include <string>

#include "engine/ui/Text.h"
#include "game/framework/ICustomLocalization.h"
#include "game/ui/buttons/UIToggleButton.h"

class UIToggleButtonWithText : public UIToggleButton, public ICustomLocalization {
  ENG_TYPE(UIToggleButtonWithText, UIToggleButton)

  eng::Ref<eng::Text> text;
  std::string onString;   // a localization term
  std::string offString;  // a localization term

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnDestroy() override;
  void SetVisualOn() override { UpdateText(); }
  void SetVisualOff() override { UpdateText(); }
  void Translate() override { UpdateText(); }
  void UpdateText();
};

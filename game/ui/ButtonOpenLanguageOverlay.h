#pragma once
// Opens the language pop-up and shows the current language's flag on `_image`, following every
// language change.
#include "engine/ui/Image.h"
#include "game/ui/ButtonOpenOverlay.h"

class ButtonOpenLanguageOverlay : public ButtonOpenOverlay {
  ENG_TYPE(ButtonOpenLanguageOverlay, ButtonOpenOverlay)

  eng::Ref<eng::Image> _image;

  void Fields(eng::FieldVisitor& v) {
    ButtonOpenOverlay::Fields(v);
    v("_image", _image);
  }

  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowFlag();
};

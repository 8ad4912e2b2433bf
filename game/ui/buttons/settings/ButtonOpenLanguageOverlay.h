#pragma once
// Opens the language pop-up and shows the current language's flag on `_image`, following every
// language change (a vector flag through the UIVectorImage beside the image, when it has one).
#include "engine/ui/Image.h"
#include "game/ui/buttons/ButtonOpenOverlay.h"

class ButtonOpenLanguageOverlay : public ButtonOpenOverlay {
  ENG_TYPE(ButtonOpenLanguageOverlay, ButtonOpenOverlay)

  eng::Ref<eng::Image> _image;

  // The bases' fields are visited before these (ENG_TYPE chains them).
  void Fields(eng::FieldVisitor& v) { v("_image", _image); }

  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowFlag();
};

#pragma once
// Gives the button the enabled or the disabled look of its graphics info with its activation: the
// look's sprite on the background, the look's swatch colour on every listed graphic. Without
// graphics info nothing changes.
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/ui/buttons/ButtonComponent.h"
#include "game/ui/buttons/ButtonGraphicsInfo.h"

class ButtonVisualIndicator : public ButtonComponent {
  ENG_TYPE(ButtonVisualIndicator, ButtonComponent)

  eng::Ref<eng::Image> _background;
  std::vector<eng::Ref<eng::Graphic>> _graphics;
  ButtonGraphicsInfo* _buttonsGraphicInfo = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("_background", _background);
    v("_graphics", _graphics);
    v("_buttonsGraphicInfo", _buttonsGraphicInfo);
  }

  void OnActivate() override { ApplyLook(true); }
  void OnDeactivate() override { ApplyLook(false); }
  ButtonGraphicsInfo* GetButtonGraphicsInfo() const { return _buttonsGraphicInfo; }
  // Stores `info`, then applies the look the button's current state calls for.
  void ChangeButtonGraphicsInfo(ButtonGraphicsInfo* info);

 private:
  void ApplyLook(bool enabled);
};

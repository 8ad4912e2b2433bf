/*
 * Activation, deactivation and a change of graphics info all end in ApplyLook, which picks one
 * half of the info by its flag.
 */
#include "game/ui/buttons/ButtonVisualIndicator.h"

#include "game/ui/buttons/ButtonBase.h"

void ButtonVisualIndicator::ChangeButtonGraphicsInfo(ButtonGraphicsInfo* info) {
  _buttonsGraphicInfo = info;
  ButtonBase* button = GetButtonBase();
  // Without a button the look is the disabled one.
  ApplyLook(button && button->IsEnabled());
}

void ButtonVisualIndicator::ApplyLook(bool enabled) {
  const ButtonGraphicsInfo* info = _buttonsGraphicInfo;
  if (!info) return;
  const std::string& sprite = enabled ? info->enabledBackgroundGraphic : info->disabledBackgroundGraphic;
  const ColorSwatch* swatch = enabled ? info->enabledGraphicsColor : info->disabledGraphicsColor;
  // An empty sprite name keeps the current sprite, and a missing swatch keeps the colours.
  if (_background && !sprite.empty()) _background->sprite = sprite;
  if (!swatch) return;
  for (auto& graphic : _graphics)
    if (graphic) graphic->SetColor(swatch->color);
}

/*
 * Prepare has to run while the target still shows its authored colour, because that reading is
 * what OnActivate puts back later.
 */
#include "game/ui/buttons/DisabledColor.h"

void DisabledColor::Prepare() {
  if (eng::Graphic* target = ColorTarget()) _enabledColor = target->color();
  ButtonComponent::Prepare();
}

void DisabledColor::OnActivate() {
  if (eng::Graphic* target = ColorTarget()) target->SetColor(_enabledColor);
}

void DisabledColor::OnDeactivate() {
  if (eng::Graphic* target = ColorTarget()) target->SetColor(disableColor);
}

/*
 * Colours the object's graphic from a swatch; ApplySwatch refreshes the reference that GetGraphic
 * later reuses, and records the swatch only after setting a colour.
 */
#include "game/ui/animation/UISwatchColorApplier.h"

#include "engine/core/GameObject.h"

void UISwatchColorApplier::ApplySwatch(ColorSwatch* swatch) {
  _graphic.Reset(GetComponent<eng::Graphic>());
  if (!swatch || !_graphic) return;
  _graphic->SetColor(swatch->color);
  _currentSwatch = swatch;
}

eng::Graphic* UISwatchColorApplier::GetGraphic() {
  if (!_graphic) _graphic.Reset(GetComponent<eng::Graphic>());
  return _graphic.Get();
}

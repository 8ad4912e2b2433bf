/*
 * Copies the colour of the current belt step to an image, when both exist.
 */
#include "game/progression/xp/XPBeltColor.h"

#include "engine/ui/Image.h"
#include "game/progression/xp/Belt.h"

void XPBeltColor::OnChanged(const BeltStep* step) {
  if (_image && step) _image->SetColor(step->color);
}

void XPBeltColor::Fields(eng::FieldVisitor& v) {
  v("_image", _image);
}

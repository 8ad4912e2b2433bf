/*
 * Puts the current belt step's menu picture on an image and switches the image's object on or off
 * with the step.
 */
#include "game/progression/xp/XPOldBelt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/progression/xp/Belt.h"
#include "game/ui/UIVectorImage.h"

void XPOldBelt::OnChanged(const BeltStep* step) {
  if (!_image) return;
  if (!step) {
    _image->gameObject().SetActive(false);
    return;
  }
  _image->gameObject().SetActive(true);
  ShowPicture(*_image, step->image);
}

void XPOldBelt::Fields(eng::FieldVisitor& v) {
  v("_image", _image);
}

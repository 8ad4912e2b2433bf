#include "game/progression/xp/XPBelt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/progression/xp/Belt.h"
#include "game/ui/UIVectorImage.h"

void XPBelt::OnChanged(const BeltStep* step) {
  if (!_image) return;
  if (!step) {
    _image->gameObject().SetActive(false);
    return;
  }
  // The belts are drawn with vector shapes: the object's vector image takes them.
  ShowPicture(*_image, Picture(*step));
  _image->gameObject().SetActive(true);
}

const std::string& XPBelt::Picture(const BeltStep& step) const {
  return step.image;
}

void XPBelt::Fields(eng::FieldVisitor& v) {
  v("_image", _image);
}

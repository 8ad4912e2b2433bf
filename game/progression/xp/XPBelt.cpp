#include "game/progression/xp/XPBelt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/progression/xp/Belt.h"
#include "game/progression/xp/BeltPicture.h"

void XPBelt::OnChanged(const BeltStep* step) {
  if (!_image) return;
  if (!step) {
    _image->gameObject().SetActive(false);
    return;
  }
  ShowBeltPicture(*_image, Picture(*step), true);
  _image->gameObject().SetActive(true);
}

const std::string& XPBelt::Picture(const BeltStep& step) const {
  return step.image;
}

void XPBelt::Fields(eng::FieldVisitor& v) {
  v("_image", _image);
}

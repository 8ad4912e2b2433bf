#include "game/progression/xp/XPBelt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/progression/xp/Belt.h"

void XPBelt::OnChanged(const BeltStep* step) {
  if (!_image) return;
  if (!step) {
    _image->gameObject().SetActive(false);
    return;
  }
  _image->sprite = Picture(*step);
  _image->SetNativeSize();
  _image->gameObject().SetActive(true);
  _image->SetEnabled(true);
}

const std::string& XPBelt::Picture(const BeltStep& step) const {
  return step.image;
}

void XPBelt::Fields(eng::FieldVisitor& v) {
  v("_image", _image);
}

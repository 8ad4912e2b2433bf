#include "game/progression/xp/XPBelt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/framework/Resources.h"
#include "game/framework/VectorSprite.h"
#include "game/progression/xp/Belt.h"
#include "game/ui/UIVectorImage.h"

void XPBelt::OnChanged(const BeltStep* step) {
  if (!_image) return;
  if (!step) {
    _image->gameObject().SetActive(false);
    return;
  }
  ShowBeltPicture(*_image, Picture(*step));
  _image->gameObject().SetActive(true);
}

void ShowBeltPicture(eng::Image& image, const std::string& picture) {
  // The belts are drawn with vector shapes.
  auto* shapes = image.GetComponent<UIVectorImage>();
  auto* vector = shapes ? dynamic_cast<VectorSprite*>(Resources::LoadAsset(picture)) : nullptr;
  if (vector) {
    shapes->picture = vector;
    image.sprite.clear();
    image.SetEnabled(false);
  } else {
    image.sprite = picture;
    image.SetNativeSize();
    image.SetEnabled(true);
  }
}

const std::string& XPBelt::Picture(const BeltStep& step) const {
  return step.image;
}

void XPBelt::Fields(eng::FieldVisitor& v) {
  v("_image", _image);
}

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
  const std::string& picture = Picture(*step);
  // The belts are drawn with vector shapes: a vector picture goes to the object's vector image
  // (the image keeps its size), any other to the image at its native size.
  auto* shapes = _image->GetComponent<UIVectorImage>();
  auto* vector = shapes ? dynamic_cast<VectorSprite*>(Resources::LoadAsset(picture)) : nullptr;
  if (vector) {
    shapes->picture = vector;
    _image->sprite.clear();
    _image->SetEnabled(false);
  } else {
    _image->sprite = picture;
    _image->SetNativeSize();
    _image->SetEnabled(true);
  }
  _image->gameObject().SetActive(true);
}

const std::string& XPBelt::Picture(const BeltStep& step) const {
  return step.image;
}

void XPBelt::Fields(eng::FieldVisitor& v) {
  v("_image", _image);
}

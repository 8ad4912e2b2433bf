/*
 * Sends a belt picture to one of two display components on the same object, depending on whether
 * it loads as a vector sprite.
 */
#include "game/progression/xp/BeltPicture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/framework/Resources.h"
#include "game/framework/VectorSprite.h"
#include "game/ui/UIVectorImage.h"

void ShowBeltPicture(eng::Image& image, const std::string& picture, bool switchImage) {
  auto* shapes = image.GetComponent<UIVectorImage>();
  // Without a vector image on the object the asset is not loaded here, and the picture is treated
  // as a sprite.
  auto* vector = shapes ? dynamic_cast<VectorSprite*>(Resources::LoadAsset(picture)) : nullptr;
  if (vector) {
    shapes->picture = vector;
    image.sprite.clear();
    if (switchImage) image.SetEnabled(false);
  } else {
    image.sprite = picture;
    image.SetNativeSize();
    if (switchImage) image.SetEnabled(true);
  }
}

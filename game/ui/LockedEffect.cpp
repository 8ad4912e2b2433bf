/*
 * Greys the images under the object and gives them back their own colours, using a list that pairs
 * each image with the colour it had when first locked.
 */
#include "game/ui/LockedEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/UIVectorImage.h"

void LockedEffect::LockOne(eng::Graphic& image) {
  // Without this check a second Lock would store the grey as the image's original colour, and
  // Unlock could not restore the real one.
  const bool known = std::any_of(_originalColors.begin(), _originalColors.end(),
                                 [&image](const Remembered& r) { return r.image.Get() == &image; });
  if (!known) _originalColors.push_back({eng::Ref<eng::Graphic>(&image), image.color()});
  image.SetColor(_lockedColor);
}

void LockedEffect::Lock() {
  for (eng::Image* image : gameObject().GetComponentsInChildren<eng::Image>()) LockOne(*image);
  for (UIVectorImage* picture : gameObject().GetComponentsInChildren<UIVectorImage>()) LockOne(*picture);
  _locked = true;
}

void LockedEffect::Unlock() {
  // The entries stay in the list, so a later unlock returns to the same first colour.
  for (const Remembered& r : _originalColors)
    if (eng::Graphic* image = r.image.Get()) image->SetColor(r.color);
  _locked = false;
}

#include "game/ui/LockedEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void LockedEffect::Lock() {
  for (eng::Image* image : gameObject().GetComponentsInChildren<eng::Image>()) {
    const bool known = std::any_of(_originalColors.begin(), _originalColors.end(),
                                   [image](const Remembered& r) { return r.image.Get() == image; });
    if (!known) _originalColors.push_back({eng::Ref<eng::Image>(image), image->color()});
    image->SetColor(_lockedColor);
  }
  _locked = true;
}

void LockedEffect::Unlock() {
  for (const Remembered& r : _originalColors)
    if (eng::Image* image = r.image.Get()) image->SetColor(r.color);
  _locked = false;
}

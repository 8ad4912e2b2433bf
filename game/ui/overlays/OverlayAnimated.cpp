#include "game/ui/overlays/OverlayAnimated.h"

#include "engine/core/GameObject.h"

void OverlayAnimated::Open() {
  Overlay::Open();
  if (_animContainer) _animContainer->transform().SetLocalScale(eng::Vec2{0, 0});
  if (_anim) _anim->Play(SCALE_IN);
}

void OverlayAnimated::Close() {
  // A missing clip would leave the screen open for good: it then closes at once.
  if (_anim && _anim->Play(SCALE_OUT)) return;
  Overlay::Close();
}

void OverlayAnimated::DoneCloseAnimation() {
  Overlay::Close();
}

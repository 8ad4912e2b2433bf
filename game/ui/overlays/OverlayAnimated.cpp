#include "game/ui/overlays/OverlayAnimated.h"

#include "engine/core/GameObject.h"

void OverlayAnimated::Open() {
  Overlay::Open();
  // The container starts from nothing only when the clip that grows it plays: otherwise the screen
  // would stay invisible (and still block the pointer).
  if (!_anim || !_anim->Play(SCALE_IN)) return;
  if (_animContainer) _animContainer->transform().SetLocalScale(eng::Vec2{0, 0});
}

void OverlayAnimated::Close() {
  // A missing clip would leave the screen open for good: it then closes at once.
  if (_anim && _anim->Play(SCALE_OUT)) return;
  Overlay::Close();
}

void OverlayAnimated::DoneCloseAnimation() {
  Overlay::Close();
}

#include "game/world/props/ParallaxItem.h"

#include "engine/core/Transform.h"
#include "game/world/camera/Camera2D.h"

void ParallaxItem::OnStart() {
  _startPosition = transform().position2();
}

eng::Vec2 ParallaxItem::GetOffsetPosition() const {
  Camera2D* driver = Camera2D::script();
  if (!_hasCamera || !driver) return {};
  return driver->transform().position2() - _cameraStartPosition;
}

void ParallaxItem::OnUpdate() {
  // Taken at the first frame, not at the start: the driver may start after this item, and its
  // starting position is only known then.
  if (!_hasCamera) {
    Camera2D* driver = Camera2D::script();
    if (!driver) return;
    _hasCamera = true;
    _cameraStartPosition = driver->GetInfo().originalPosition.xy();
  }
  _offset = GetOffsetPosition() * _value;
  if (!_applyX) _offset.x = 0;
  if (!_applyY) _offset.y = 0;
  transform().SetPosition(eng::Vec3(_startPosition + _offset, 0));
}

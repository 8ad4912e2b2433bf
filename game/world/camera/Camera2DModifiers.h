#pragma once
// The camera plugin of the level's modifier markers: the zoom markers' offsets summed, and the mean
// of the position markers' pull points (markers out of range count, pulling by nothing), each eased
// toward at its speed per second.
#include <vector>

#include "game/world/camera/Camera2DPlugin.h"

class Camera2DModifier;
class Camera2DPositionModifier;
class Camera2DZoomModifier;

class Camera2DModifiers : public Camera2DPlugin {
  ENG_TYPE(Camera2DModifiers, Camera2DPlugin)

  float zoomSpeed = 2;
  float positionSpeed = 2;

  void Fields(eng::FieldVisitor& v) {
    v("zoomSpeed", zoomSpeed);
    v("positionSpeed", positionSpeed);
  }

  // Zoom and position markers join their list in registration order; anything else is ignored.
  void AddModifier(Camera2DModifier* target);
  void RemoveModifier(Camera2DModifier* target);

  float GetZoomOffset(Camera2DMover& mover, CameraInfo& info, float dt) override;
  eng::Vec2 GetPositionOffsetPostMover(Camera2DMover& mover, CameraInfo& info, float dt) override;

  size_t zoomModifierCount() const { return _zoomModifiers.size(); }
  size_t positionModifierCount() const { return _positionModifiers.size(); }

 private:
  float _oldZoomOffset = 0, _oldEasedZoomOffset = 0;
  float _oldOffsetX = 0, _oldEasedOffsetX = 0;
  float _oldOffsetY = 0, _oldEasedOffsetY = 0;
  std::vector<eng::Ref<Camera2DZoomModifier>> _zoomModifiers;
  std::vector<eng::Ref<Camera2DPositionModifier>> _positionModifiers;
};

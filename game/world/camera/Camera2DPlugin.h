#pragma once
// Base of the camera plugins. Each of the four contributions is asked once per pause-aware physics
// step while the plugin is enabled, in this order: mover offset (eased by the mover), post-mover
// offset (added as is), zoom (world units added to the orthographic size; positive shows more) and
// roll (degrees). A disabled plugin is not asked at all, so its own smoothing state holds still.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/camera/CameraInfo.h"

class Camera2D;
class Camera2DMover;

class Camera2DPlugin : public eng::Component {
  ENG_TYPE(Camera2DPlugin, eng::Component)

  // Set in the scene; no behaviour reads it.
  eng::Ref<Camera2D> targetCamera;

  void Fields(eng::FieldVisitor& v);

  virtual eng::Vec2 GetMoverOffset(Camera2DMover&, CameraInfo&, float) { return {}; }
  virtual eng::Vec2 GetPositionOffsetPostMover(Camera2DMover&, CameraInfo&, float) { return {}; }
  virtual float GetZoomOffset(Camera2DMover&, CameraInfo&, float) { return 0; }
  virtual float GetRotationOffset(Camera2DMover&, CameraInfo&, float) { return 0; }
};

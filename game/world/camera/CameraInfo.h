#pragma once
// The state shared by the camera driver, its mover and every plugin for one camera. Positions are
// world units, angles degrees. The driver writes it once per pause-aware physics step, in the order
// its pipeline documents; movers and plugins read what the earlier stages of that step wrote.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Camera2DTargets;

struct CameraInfo {
  eng::Ref<Camera2DTargets> targets;
  eng::Vec3 originalPosition;   // the driver object's world position when it started
  eng::Vec3 position;           // the mover's base position, before offsets
  eng::Vec3 oldTargetPosition;  // the target point of the previous step
  float speed = 0;              // length of velocity
  eng::Vec2 velocity;           // change of position in the last step per second
  eng::Vec3 moverOffset;        // the eased sum of the plugins' mover offsets
  eng::Vec3 targetMoverOffset;  // the raw sum of this step
  eng::Vec3 oldTargetMoverOffset;
  eng::Vec3 offsetPostMover;  // the sum of the plugins' post-mover offsets
  float rotation = 0;         // the camera's roll, the sum of the plugins' rotation offsets
  float originalOrthographicSize = 0;
  float orthographicSize = 0;
};

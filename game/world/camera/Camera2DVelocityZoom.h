#pragma once
// Zooms out with the camera's speed: nothing up to the neutral velocity, the full `_maxZoomOut` from
// the max velocity on, linear between, eased with the zoom-out time while growing and the zoom-in
// time while shrinking.
#include "game/world/camera/Camera2DPlugin.h"

class Camera2DVelocityZoom : public Camera2DPlugin {
  ENG_TYPE(Camera2DVelocityZoom, Camera2DPlugin)

  float _velocityForNeutralZoom = 5;
  float _velocityForMaxZoomOut = 30;
  float _zoomInTime = 2;
  float _zoomOutTime = 2;
  float _maxZoomOut = 2;

  void Fields(eng::FieldVisitor& v) {
    v("_velocityForNeutralZoom", _velocityForNeutralZoom);
    v("_velocityForMaxZoomOut", _velocityForMaxZoomOut);
    v("_zoomInTime", _zoomInTime);
    v("_zoomOutTime", _zoomOutTime);
    v("_maxZoomOut", _maxZoomOut);
  }

  float GetZoomOffset(Camera2DMover& mover, CameraInfo& info, float dt) override;

 private:
  float _zoomVelocity = 0;
  float _oldEased = 0;
  float _oldZoomAmount = 0;
};

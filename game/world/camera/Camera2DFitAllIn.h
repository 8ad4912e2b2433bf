#pragma once
// Zooms out so that the provider's alternate points fit: the spread beyond the neutral distance,
// times the multiplier, eased with the zoom-out time while growing and the zoom-in time while
// shrinking, then times `ratio`.
#include "game/world/camera/Camera2DPlugin.h"

class Camera2DFitAllIn : public Camera2DPlugin {
  ENG_TYPE(Camera2DFitAllIn, Camera2DPlugin)

  float _zoomInTime = 0;
  float _zoomOutTime = 0;
  float _neutralDistance = 5.4f;
  float _distanceMultiplier = 1;
  float ratio = 1;

  void Fields(eng::FieldVisitor& v) {
    v("_zoomInTime", _zoomInTime);
    v("_zoomOutTime", _zoomOutTime);
    v("_neutralDistance", _neutralDistance);
    v("_distanceMultiplier", _distanceMultiplier);
    v("ratio", ratio);
  }

  float GetZoomOffset(Camera2DMover& mover, CameraInfo& info, float dt) override;

 private:
  float _zoomVelocity = 0;
  float _oldEased = 0;
  float _oldZoomAmount = 0;
};

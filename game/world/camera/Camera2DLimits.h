#pragma once
// Lifts the camera when the ground fills too much of the view: by the view height times the ground
// share above `_maxGroundRatio`, eased by the mover. A ratio of 1 or more never lifts.
//
// The ground share is measured with `precision` rays cast straight down across the view, each from
// the top over the full view height against `_hitMask`: the mean share of each column below its first
// ground surface. The view is the camera's orthographic rectangle centred on the base position.
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "game/world/camera/Camera2DPlugin.h"

class Camera2DLimits : public Camera2DPlugin {
  ENG_TYPE(Camera2DLimits, Camera2DPlugin)

  int precision = 5;
  float speed = 1;
  float _maxGroundRatio = 2;
  eng::LayerMask _hitMask;

  void Fields(eng::FieldVisitor& v) {
    v("precision", precision);
    v("speed", speed);
    v("_maxGroundRatio", _maxGroundRatio);
    v("_hitMask", _hitMask);
  }

  void OnCreate() override { _camRef = gameObject().GetComponent<eng::Camera>(); }
  eng::Vec2 GetPositionOffsetPostMover(Camera2DMover& mover, CameraInfo& info, float dt) override;

  // The view centred on position: 2 x the orthographic size high, as wide as the camera's aspect.
  static eng::Rect OrthographicBounds(const eng::Camera& camera, eng::Vec2 position);
  // The ground share 0..1 of that view; precision below 1 counts as 1.
  static float GroundRatio(const eng::Camera& camera, eng::Vec2 position, int precision, int mask);

 private:
  eng::Ref<eng::Camera> _camRef;
  float _oldOffset = 0;
  float _oldTargetDown = 0;
};

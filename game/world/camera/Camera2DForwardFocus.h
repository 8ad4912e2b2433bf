#pragma once
// Looks ahead in the direction the camera's base position moves: each of the four directions eases
// toward its offset scaled by how far the speed lies between its start and end velocities. Looking
// down is reduced by the ground share of the view (Camera2DLimits measures it) and stops when it
// reaches `limitGroundRatio`; a ratio of 1 switches the ground test off.
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "game/world/camera/Camera2DPlugin.h"

class Camera2DForwardFocus : public Camera2DPlugin {
  ENG_TYPE(Camera2DForwardFocus, Camera2DPlugin)

  int precision = 5;
  float limitGroundRatio = 0.3f;
  eng::LayerMask _hitMask;
  float right = 2, rightVelStart = 1, rightVelEnd = 10, rightSpeed = 10;
  float left = -2, leftVelStart = -1, leftVelEnd = -10, leftSpeed = 10;
  float down = 2, downVelStart = 1, downVelEnd = 10, downSpeed = 10;
  float up = -2, upVelStart = -1, upVelEnd = -10, upSpeed = 10;

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override { _camRef = gameObject().GetComponent<eng::Camera>(); }
  eng::Vec2 GetPositionOffsetPostMover(Camera2DMover& mover, CameraInfo& info, float dt) override;

 private:
  float GetGroundRatio(eng::Vec2 position) const;

  eng::Ref<eng::Camera> _camRef;
  float _currRight = 0, _oldTargetRight = 0;
  float _currLeft = 0, _oldTargetLeft = 0;
  float _currDown = 0, _oldTargetDown = 0;
  float _currUp = 0, _oldTargetUp = 0;
};

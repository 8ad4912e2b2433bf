#pragma once
// Drops copies of a template on the ground under its parent while the parent moves: footprints,
// dust. It lives at the scene root and follows the parent it was created under (keeping its offset),
// and destroys itself once that parent is gone. A copy is dropped when the movement of a frame lies
// inside the velocity windows, at least `_cooldownTime` after the last, and a ray down over |offset.y|
// finds ground on `mask`; it is laid along the ground's slope measured 0.2 units to either side.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

class GroundInstantiator : public eng::Component {
  ENG_TYPE(GroundInstantiator, eng::Component)

  static constexpr float SLOPE_PROBE = 0.2f;

  eng::LayerMask mask;
  eng::Ref<eng::GameObject> _itemToInstantiate;
  eng::Vec3 _goOffset;
  float _minVelX = 0.1f, _maxVelX = 0.1f;
  float _minVelY = 0.1f, _maxVelY = 0.1f;
  float _cooldownTime = 0.3f;
  float _timeSinceLastFire = 0;

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Vec2 _oldPos, _vel;
  eng::Vec3 _offset;
  eng::Ref<eng::GameObject> _cachedParentTransform;
};

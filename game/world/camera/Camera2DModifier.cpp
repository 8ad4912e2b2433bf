/*
 * Ties each marker to the plugin found through a lazily made reference, and turns a distance into
 * a strength that scales the pull.
 */
#include "game/world/camera/Camera2DModifier.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/world/camera/Camera2DModifiers.h"

void Camera2DModifier::OnStart() {
  _ref.emplace();
  if (Camera2DModifiers* modifiers = _ref->Reference()) modifiers->AddModifier(this);
}

void Camera2DModifier::OnDestroy() {
  // A marker destroyed before it started has no reference and nothing to take back.
  if (!_ref) return;
  if (Camera2DModifiers* modifiers = _ref->Reference()) modifiers->RemoveModifier(this);
}

bool Camera2DModifier::counts() const { return !disabled && gameObject().activeInHierarchy(); }

float Camera2DModifier::GetRatio(eng::Vec2 pos) const {
  // A zero, negative or NaN distance returns here, before it could become the divisor.
  if (!(influenceDistance > 0)) return 0;
  const float r = std::clamp(1 - eng::Vec2::Distance(transform().position2(), pos) / influenceDistance, 0.0f, 1.0f);
  return !smooth && r > 0 ? 1.0f : r;
}

eng::Vec2 Camera2DPositionModifier::GetPosition(eng::Vec2 pos) const {
  const eng::GameObject* pull = target.Get();
  const eng::Vec2 point = pull ? pull->transform().position2() : transform().position2();
  // At distance 5 of 20 with influence 0.5 the strength 0.75 gives t 0.375.
  const float t = std::clamp(GetRatio(pos) * influence, 0.0f, 1.0f);
  return pos + (point - pos) * t;
}

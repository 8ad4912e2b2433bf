/*
 * Adds each frame's turn to the local rotation, wrapped by fmod, which keeps the angle's sign.
 */
#include "game/world/props/RotateAnimation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateAnimation::OnUpdate() {
  const float angle = transform().localRotation() + speed.z * eng::Time::deltaTime();
  transform().SetLocalRotation(std::fmod(angle, 360.0f));
}

/*
 * Averages the live targets and records each position as its alternate point.
 */
#include "game/world/camera/Camera2DTargetAvarage.h"

#include "engine/core/Transform.h"

void Camera2DTargetAvarage::CalculateTargetPosition() {
  // Pruning first makes every reference below valid and the count above zero; otherwise the old
  // point stays.
  if (!PruneTargets()) return;
  eng::Vec2 sum;
  for (size_t i = 0; i < targets.size(); ++i) {
    eng::Vec2 p = targets[i]->transform().position2();
    alternateTargets[i] = p;
    sum += p;
  }
  const float n = static_cast<float>(targets.size());
  targetPosition = eng::Vec3(sum.x / n, sum.y / n, 0);
}

/*
 * Averages the anchor with the other targets after pulling distant ones in, storing the points
 * actually used as alternates. If the first target is destroyed, pruning makes the next one the
 * anchor.
 */
#include "game/world/camera/Camera2DTargetsBrumlo.h"

#include "engine/core/Transform.h"

void Camera2DTargetsBrumlo::CalculateTargetPosition() {
  if (!PruneTargets()) return;
  const eng::Vec2 anchor = targets[0]->transform().position2();
  alternateTargets[0] = anchor;
  eng::Vec2 sum = anchor;
  for (size_t i = 1; i < targets.size(); ++i) {
    const eng::Vec2 p = targets[i]->transform().position2();
    const eng::Vec2 toTarget = p - anchor;
    const float distance = toTarget.length();
    // With a limit of 13, a target 26 away counts at its halfway point.
    const eng::Vec2 q = distance <= maxLookDistance ? p : anchor + toTarget * (maxLookDistance / distance);
    alternateTargets[i] = q;
    sum += q;
  }
  const float n = static_cast<float>(targets.size());
  targetPosition = eng::Vec3(sum.x / n, sum.y / n, 0);
}

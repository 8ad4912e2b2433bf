/*
 * Eases x and y separately through MoverEase, from the current values and the old and new targets
 * in the shared info; z stays 0. The old targets must still be those of the previous step.
 */
#include "game/world/camera/Camera2DMoverStandard.h"

#include "game/world/camera/Camera2DTargets.h"

eng::Vec3 Camera2DMoverStandard::GetPosition(CameraInfo& info, float dt) {
  // Without a target list the last target point stands still and the base settles on it.
  const eng::Vec3 target = info.targets ? info.targets->targetPosition : info.oldTargetPosition;
  return {MoverEase(info.position.x, info.oldTargetPosition.x, target.x, speedX, dt),
          MoverEase(info.position.y, info.oldTargetPosition.y, target.y, speedY, dt), 0};
}

eng::Vec3 Camera2DMoverStandard::GetOffset(CameraInfo& info, float dt) {
  return {MoverEase(info.moverOffset.x, info.oldTargetMoverOffset.x, info.targetMoverOffset.x, speedX, dt),
          MoverEase(info.moverOffset.y, info.oldTargetMoverOffset.y, info.targetMoverOffset.y, speedY, dt),
          0};
}

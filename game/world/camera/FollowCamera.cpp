/*
 * Copies the followed camera's settings onto this object's camera, skipping the frame while either
 * camera is missing.
 */
#include "game/world/camera/FollowCamera.h"

#include "engine/core/GameObject.h"

void FollowCamera::OnUpdate() {
  eng::Camera* own = _camRef.Get();
  eng::Camera* followed = cameraToFollow.Get();
  if (!own || !followed) return;
  own->orthographicSize = followed->orthographicSize * orthographicSizeScale;
  if (_matchDepth) own->depth = followed->depth;
}

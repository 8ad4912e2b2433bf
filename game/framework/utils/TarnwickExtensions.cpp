/*
 * Looks up animation states and maps world positions into a panel's local space. The mapping goes
 * from world to screen through one camera, then, only for a world-space canvas, from screen back
 * to world through the camera that sees the canvas, and last into the container's local space. The
 * Transform overload just supplies its position to the same path.
 */
#include "game/framework/utils/TarnwickExtensions.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

eng::AnimationState* TarnwickExtensions::GetStateAtIndex(eng::Animation& animation, int index) {
  // The range is tested here so that GetState receives only valid indices.
  if (index < 0 || index >= animation.stateCount()) return nullptr;
  return animation.GetState(index);
}

eng::AnimationState* TarnwickExtensions::GetActiveState(eng::Animation& animation) {
  const int count = animation.stateCount();
  for (int i = 0; i < count; ++i)
    if (eng::AnimationState* state = animation.GetState(i); state && state->playing()) return state;
  // A stopped player still yields the default clip's state, so a non-null result does not mean
  // that something is playing.
  return animation.clip ? animation.GetState(animation.clip->name) : nullptr;
}

eng::Vec2 TarnwickExtensions::GetAnchoredPositionForOtherElement(eng::RectTransform& containerRect,
                                                                 eng::Vec3 gameElementWorldPosition,
                                                                 eng::Camera* canvasCamera,
                                                                 eng::Camera* cameraOfWorldElement) {
  eng::Camera* worldCamera = cameraOfWorldElement ? cameraOfWorldElement : eng::Camera::main();
  eng::Vec3 screen =
      worldCamera ? worldCamera->WorldToScreenPoint(gameElementWorldPosition) : gameElementWorldPosition;
  eng::Vec2 point{screen.x, screen.y};
  // Screen-space canvases have the screen's pixels as their world space.
  eng::Canvas* canvas = containerRect.gameObject().GetComponentInParent<eng::Canvas>();
  // The root canvas's render mode decides, so a nested canvas follows its root. A container with
  // no canvas is treated as screen space.
  eng::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  if (root && root->renderMode == eng::RenderMode::WorldSpace) {
    eng::Camera* seeing = canvasCamera ? canvasCamera : root->worldCamera();
    if (seeing) {
      // The whole screen vector is passed, so the depth from the first projection is used to place
      // the point in front of this camera.
      eng::Vec3 world = seeing->ScreenToWorldPoint(screen);
      point = {world.x, world.y};
    }
  }
  return containerRect.transform().InverseTransformPoint(point);
}

eng::Vec2 TarnwickExtensions::GetAnchoredPositionForOtherElement(eng::RectTransform& containerRect,
                                                                 const eng::Transform& gameElementTransform,
                                                                 eng::Camera* canvasCamera,
                                                                 eng::Camera* cameraOfWorldElement) {
  return GetAnchoredPositionForOtherElement(containerRect, gameElementTransform.position(), canvasCamera,
                                            cameraOfWorldElement);
}

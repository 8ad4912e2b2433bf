/*
 * Ties a canvas to a camera by storing the name of the camera's object, not a pointer. Binding
 * happens on creation and again from the scene-loaded event, for which OnCreate and OnDestroy must
 * stay paired.
 */
#include "game/world/camera/CanvasCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/framework/utils/CameraUtils.h"

void CanvasCamera::OnCreate() {
  if (!_canvas) _canvas = gameObject().GetComponent<eng::Canvas>();
  Bind();
  eng::SceneManager::sceneLoaded().Add(this, &CanvasCamera::OnSceneLoaded);
}

void CanvasCamera::OnDestroy() { eng::SceneManager::sceneLoaded().Remove(this, &CanvasCamera::OnSceneLoaded); }

eng::Camera* CanvasCamera::GetCamera() const { return CameraUtils::FindCameraByName(cameraName); }

void CanvasCamera::Bind() {
  eng::Canvas* canvas = _canvas.Get();
  if (!canvas) return;
  // When no camera is found the canvas keeps the name it had.
  if (eng::Camera* camera = GetCamera()) canvas->worldCameraName = camera->gameObject().name;
}

void CanvasCamera::OnSceneLoaded(eng::Scene*, eng::LoadSceneMode) {
  eng::Canvas* canvas = _canvas.Get();
  if (canvas && !canvas->worldCamera()) Bind();
}

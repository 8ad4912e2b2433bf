/*
 * Shifts the camera plugin's zoom offset by a signed amount, added on Show and subtracted on Hide.
 * The two must pair up, with _zoomOffset unchanged between them, or a remainder stays in the
 * offset.
 */
#include "game/ui/menu/IntroZoom.h"

#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DOffsetZoom.h"

void IntroZoom::Show() {
  StateControllerConnection::Show();
  AddOffset(_zoomOffset);
}

void IntroZoom::Hide() {
  StateControllerConnection::Hide();
  AddOffset(-_zoomOffset);
}

void IntroZoom::AddOffset(float amount) {
  Camera2D* camera = _camera.Get();
  if (!camera) return;
  if (Camera2DOffsetZoom* zoom = camera->GetPlugin<Camera2DOffsetZoom>()) zoom->offset += amount;
}

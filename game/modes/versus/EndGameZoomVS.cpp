/*
 * When the game ends, makes the top scorer's object the camera's target; without a scorer, a
 * camera or its targets the view is left alone.
 */
#include "game/modes/versus/EndGameZoomVS.h"

#include "engine/core/GameObject.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DTargets.h"

void EndGameZoomVS::Fields(eng::FieldVisitor& v) {
  v("_camera", _camera);
}

void EndGameZoomVS::OnGameOver() {
  PlayerController* players = PlayerController::script();
  Player* best = players ? players->GetPlayerWithHighestScore() : nullptr;
  // A camera set on the component wins over the shared one.
  Camera2D* camera = _camera ? _camera.Get() : Camera2D::script();
  if (!best || !camera || !camera->targets) return;
  camera->targets->SetTarget(&best->gameObject(), true);
}

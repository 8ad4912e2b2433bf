/*
 * Changes the camera when its states show and restores the offset and speeds when they hide. Show
 * saves each value before overwriting it, and _changed pairs the two calls, so a Hide without a
 * Show does nothing. The camera and the player come from the set references or else from the
 * scene.
 */
#include "game/modes/endgame/EndGameZoomSinglePlayer.h"

#include "engine/core/GameObject.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/modes/GameRules.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DMoverStandard.h"
#include "game/world/camera/Camera2DOffset.h"
#include "game/world/camera/Camera2DTargets.h"

void EndGameZoomSinglePlayer::Fields(eng::FieldVisitor& v) {
  v("_camera", _camera);
  v("rules", rules);
  v("playerController", playerController);
  v("_baseOffsetX", _baseOffsetX);
}

Camera2D* EndGameZoomSinglePlayer::TheCamera() const { return _camera ? _camera.Get() : Camera2D::script(); }

void EndGameZoomSinglePlayer::Show() {
  Camera2D* camera = TheCamera();
  // A second Show without a Hide would save the shifted offset as the base and slow the mover to
  // 0.49 of its speed, which Hide could then not undo.
  if (!camera || _changed) return;
  PlayerController* players = playerController ? playerController.Get() : PlayerController::script();
  if (Player* player = players ? players->GetPlayer() : nullptr; player && camera->targets)
    camera->targets->SetTarget(&player->gameObject(), true);
  // The offset plugin and the standard mover are each optional; a camera without one keeps the
  // other change.
  if (auto* offset = camera->GetPlugin<Camera2DOffset>()) {
    _baseOffsetX = offset->offset.x;
    offset->offset.x = OFFSET_X;
  }
  if (auto* mover = dynamic_cast<Camera2DMoverStandard*>(camera->GetMover())) {
    _baseSpeedX = mover->speedX;
    _baseSpeedY = mover->speedY;
    // A speed of 10 becomes 7 here, and Hide writes back the saved 10.
    mover->speedX *= SPEED_FACTOR;
    mover->speedY *= SPEED_FACTOR;
  }
  _changed = true;
}

void EndGameZoomSinglePlayer::Hide() {
  Camera2D* camera = TheCamera();
  if (!camera || !_changed) return;
  if (auto* offset = camera->GetPlugin<Camera2DOffset>()) offset->offset.x = _baseOffsetX;
  if (auto* mover = dynamic_cast<Camera2DMoverStandard*>(camera->GetMover())) {
    mover->speedX = _baseSpeedX;
    mover->speedY = _baseSpeedY;
  }
  _changed = false;
}

#pragma once
// On game over the camera keeps only the player with the highest score in view.
#include "engine/core/Ref.h"
#include "game/modes/endgame/EndGameHandler.h"

class Camera2D;

class EndGameZoomVS : public EndGameHandler {
  ENG_TYPE(EndGameZoomVS, EndGameHandler)

  eng::Ref<Camera2D> _camera;

  void Fields(eng::FieldVisitor& v);

  void OnGameOver() override;
};

#pragma once
// While its UI states show (the end of a run), the camera keeps only the player in view, shifted
// 4.5 to the side, and follows at 0.7 of its speed. Hide puts back exactly what Show changed: the
// saved offset and the saved speeds (not a division, which would not give the same floats back).
#include "engine/core/Ref.h"
#include "game/framework/StateControllerConnection.h"

class Camera2D;
class GameRules;
class PlayerController;

class EndGameZoomSinglePlayer : public StateControllerConnection {
  ENG_TYPE(EndGameZoomSinglePlayer, StateControllerConnection)

  static constexpr float OFFSET_X = 4.5f;
  static constexpr float SPEED_FACTOR = 0.7f;

  eng::Ref<Camera2D> _camera;
  eng::Ref<GameRules> rules;
  eng::Ref<PlayerController> playerController;
  float _baseOffsetX = 0;

  void Fields(eng::FieldVisitor& v);

  void Show() override;
  void Hide() override;

 private:
  Camera2D* TheCamera() const;
  bool _changed = false;
  float _baseSpeedX = 0;
  float _baseSpeedY = 0;
};

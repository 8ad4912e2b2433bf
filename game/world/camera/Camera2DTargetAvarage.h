#pragma once
// Targets the mean of all target positions.
#include "game/world/camera/Camera2DTargets.h"

class Camera2DTargetAvarage : public Camera2DTargets {
  ENG_TYPE(Camera2DTargetAvarage, Camera2DTargets)

  void CalculateTargetPosition() override;
};

#pragma once
// The first target is the anchor (the player); every other target counts at most maxLookDistance
// away from it, so far-away enemies pull the camera only that far each.
#include "game/world/camera/Camera2DTargets.h"

class Camera2DTargetsBrumlo : public Camera2DTargets {
  ENG_TYPE(Camera2DTargetsBrumlo, Camera2DTargets)

  float maxLookDistance = 13;

  void Fields(eng::FieldVisitor& v) { v("maxLookDistance", maxLookDistance); }

  void CalculateTargetPosition() override;
};

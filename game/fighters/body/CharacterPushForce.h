#pragma once
// The player's push force: its hits also roll the camera (intensity forceRatio x 4.5 in the
// direction of its motion) and, from forceRatio 0.5, give a light vibration.
#include "game/fighters/body/PushForce.h"

class CharacterPushForce : public PushForce {
  ENG_TYPE(CharacterPushForce, PushForce)

 protected:
  void ResolveCollision(const eng::Collision2D& collision, float angle, float force, float forceRatio,
                        float dir) override;
};

#pragma once
// Base of every control scheme: the few signals that steer a fighter and an aiming direction held
// as a ratio of a full turn (positive ratios turn clockwise). Down / Up: a finger was claimed /
// lifted; MoveStarted: an aimed move began; Move: the move was released; Destroy: the scheme is
// being destroyed (raised first in its destruction hook).
#include "engine/core/Event.h"
#include "game/framework/pause/Pauseable.h"

class Controls : public Pauseable {
  ENG_TYPE(Controls, Pauseable)

  eng::Event<> Down;
  eng::Event<> Up;
  eng::Event<> MoveStarted;
  eng::Event<> Move;
  eng::Event<> Destroy;
  // The aiming direction in turns.
  float ratio = 0;

  // Raises Destroy, then the pause-aware destruction.
  void OnDestroy() override;

  // ratio x -360 degrees.
  virtual float GetAngle() const { return ratio * -360.0f; }
  virtual float GetSpinRatio() const { return ratio; }
  // The z rotation of the scheme's own object in turns, 0 .. 1.
  float GetRotationRatio() const;
  // (GetSpinRatio() + GetRotationRatio()) modulo 1, keeping the sign of the sum.
  float GetAttackLoopRatio() const;
  // The unit vector of GetAngle().
  eng::Vec2 GetForce() const;
};

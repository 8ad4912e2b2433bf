#pragma once
// A kinematic fish inside a box-shaped swimming area. Each unpaused physics step it follows its
// target (FOLLOW), roams to random points of the area (ACT_ON_YOUR_OWN) or stays (NONE); it turns
// at most `turn` degrees per step and moves thruttleSpeed x speedModfier x dt^2 per step along its
// heading. Above the top of its area it falls back, faster the longer it has been out.
#include "engine/core/Ref.h"
#include "game/framework/pause/Pauseable.h"

namespace eng {
class Animation;
class BoxCollider2D;
}  // namespace eng

class Fish : public Pauseable {
  ENG_TYPE(Fish, Pauseable)

  enum class Mode { NONE = 0, FOLLOW = 1, ACT_ON_YOUR_OWN = 2 };
  static constexpr float FALL_ACCELERATION = 14;

  eng::Ref<eng::GameObject> target;
  eng::Vec2 targetPos{0, 0};
  Mode currMode = Mode::NONE;
  float turn = 0.5f;
  float thruttleSpeed = 10;
  float speedModfier = 1;
  bool rotateTowardsDirection = true;
  eng::Ref<eng::BoxCollider2D> container;
  eng::Ref<eng::Animation> _animation;  // optional

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void FixedUpdateWithPause() override;

  // currMode = newMode; a roaming fish picks a new point in its next step.
  void SetMode(Mode newMode);
  float CurrentAngle() const { return _currAngle; }
  float TimeAboveWater() const { return _timeAboveWater; }

 protected:
  void SwimTowards(eng::Vec2 point, float dt);

 private:
  float _currAngle = 0;
  float _timeToNextDecision = 0;
  float _timeAboveWater = 0;
};

ENG_ENUM(Fish::Mode, {"NONE", 0}, {"FOLLOW", 1}, {"ACT_ON_YOUR_OWN", 2})

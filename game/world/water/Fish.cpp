/*
 * Steers a fish by a heading angle instead of a physics force. Each fixed step first measures the
 * time above the area, then lets the mode choose a destination, and SwimTowards turns the heading
 * and moves the transform. SetMode shares the decision timer with the roaming branch, so zeroing
 * it forces a new point.
 */
#include "game/world/water/Fish.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/framework/utils/MathUtils.h"
#include "game/framework/utils/TarnwickExtensions.h"

void Fish::Fields(eng::FieldVisitor& v) {
  v("target", target);
  v("targetPos", targetPos);
  v("currMode", currMode);
  v("turn", turn);
  v("thruttleSpeed", thruttleSpeed);
  v("speedModfier", speedModfier);
  v("rotateTowardsDirection", rotateTowardsDirection);
  v("container", container);
  v("_animation", _animation);
}

void Fish::OnStart() {
  if (eng::Animation* animation = _animation.Get()) {
    animation->playAutomatically = false;
    if (eng::AnimationState* first = TarnwickExtensions::GetStateAtIndex(*animation, 0)) {
      animation->Play(first->name());
      // A random phase keeps fish that start together from animating in step.
      first->SetNormalizedTime(eng::Random::value());
    }
  }
  Pauseable::OnStart();
}

void Fish::SetMode(Mode newMode) {
  currMode = newMode;
  _timeToNextDecision = 0;
}

void Fish::FixedUpdateWithPause() {
  const float dt = deltaTimeFixed;
  eng::BoxCollider2D* area = container.Get();
  const bool above = area && transform().position().y > area->transform().position().y + area->size().y / 2;
  // One step at or below the top edge clears the whole fall time.
  _timeAboveWater = above ? _timeAboveWater + dt : 0;
  switch (currMode) {
    case Mode::FOLLOW:
      if (eng::GameObject* followed = target.Get()) {
        SwimTowards(followed->transform().position2(), dt);
      } else {
        // A follower that lost its target stands still for this step and roams from the next.
        SetMode(Mode::ACT_ON_YOUR_OWN);
      }
      break;
    case Mode::ACT_ON_YOUR_OWN:
      _timeToNextDecision -= dt;
      // A new point comes after 1 to 5 seconds, reached or not; without an area the old targetPos
      // stays.
      if (_timeToNextDecision <= 0) {
        if (area) {
          const eng::Vec2 c = area->transform().position2();
          const eng::Vec2 half = area->size() * 0.5f;
          targetPos = {eng::Random::Range(c.x - half.x, c.x + half.x),
                       eng::Random::Range(c.y - half.y, c.y + half.y)};
        }
        _timeToNextDecision = eng::Random::Range(1.0f, 5.0f);
      }
      SwimTowards(targetPos, dt);
      break;
    case Mode::NONE:
      break;
  }
}

void Fish::SwimTowards(eng::Vec2 point, float dt) {
  const float wanted = MathUtils::GetAngleToTargetInDegrees(transform().position2(), point, false);
  const float delta = eng::mathf::DeltaAngle(_currAngle, wanted);
  // Snapping within `turn` prevents jitter around the goal: with turn 5 and heading 10, wanted 13
  // gives 13, wanted 30 gives 15.
  _currAngle = std::fabs(delta) <= turn ? wanted : _currAngle + (delta > 0 ? turn : -turn);
  _currAngle = eng::mathf::WrapAngle(_currAngle);
  if (rotateTowardsDirection) transform().SetRotation(_currAngle);
  const float rad = _currAngle * eng::DEG2RAD;
  // dt counts here and again in the move: speed 300, modifier 1 and dt 0.02 give v = 6 and a step
  // of 0.12.
  eng::Vec2 v = eng::Vec2{std::cos(rad), std::sin(rad)} * (thruttleSpeed * dt * speedModfier);
  v.y += _timeAboveWater * -FALL_ACCELERATION;
  transform().SetPosition(transform().position2() + v * dt);
}

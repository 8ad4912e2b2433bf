/*
 * Follows the claimed finger's moves between its down and up, and turns the swipe into a ratio
 * once it is long enough.
 */
#include "game/fighters/controls/SwipeControls.h"

#include "game/fighters/controls/FingerData.h"
#include "game/fighters/controls/MultitouchResolver.h"
#include "game/framework/utils/MathUtils.h"

void SwipeControls::FingerDownInArea(FingerData* finger) {
  CornerTouch::FingerDownInArea(finger);
  if (!finger) return;
  if (MultitouchResolver* resolver = Resolver()) {
    // One subscription however many fingers take over the claim: a second one would outlive the up.
    resolver->onFingerMove.Remove(this, &SwipeControls::OnFingerMove);
    resolver->onFingerMove.Add(this, &SwipeControls::OnFingerMove);
  }
  _downPos = finger->pos;
  // The threshold is measured in centimeters so that it means the same finger travel at any screen
  // density.
  _downPosInCentimeters = finger->GetPosInCentimeters();
}

void SwipeControls::OnFingerMove(FingerData& finger) {
  if (finger.GetFingerId() != fingerId) return;
  if (!_tresholdPassed) {
    float d = eng::Vec2::Distance(finger.GetPosInCentimeters(), _downPosInCentimeters);
    if (d <= TRESHOLD_IN_CENTIMETERS) return;
    _tresholdPassed = true;
    MoveStarted.Invoke();
  }
  // The inverse of GetAngle(): an angle of 90 gives a ratio of -0.25, and -0.25 x -360 is 90
  // again.
  ratio = -MathUtils::GetAngleToTargetInDegrees(_downPos, finger.pos, false) / 360.0f;
}

void SwipeControls::OnFingerUp(FingerData& finger) {
  if (finger.GetFingerId() != fingerId) return;
  if (MultitouchResolver* resolver = Resolver())
    resolver->onFingerMove.Remove(this, &SwipeControls::OnFingerMove);
  // Must come before the base call, which raises Up.
  if (_tresholdPassed) Move.Invoke();
  _tresholdPassed = false;
  CornerTouch::OnFingerUp(finger);
}

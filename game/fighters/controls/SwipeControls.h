#pragma once
// Swiping: the direction is the swipe from the touch-down point; the move starts once the claimed
// finger has been more than 0.3 cm from that point, and is released (Move, then Up) when the finger
// lifts. A shorter swipe raises Down and Up only.
#include "game/fighters/controls/CornerTouch.h"

class SwipeControls : public CornerTouch {
  ENG_TYPE(SwipeControls, CornerTouch)

  static constexpr float TRESHOLD_IN_CENTIMETERS = 0.3f;

  void OnFingerUp(FingerData& finger) override;
  void FingerDownInArea(FingerData* finger) override;
  void FingerUpInArea(FingerData* finger) override { CornerTouch::FingerUpInArea(finger); }

  bool IsTresholdPassed() const { return _tresholdPassed; }

 private:
  void OnFingerMove(FingerData& finger);

  eng::Vec2 _downPos;
  eng::Vec2 _downPosInCentimeters;
  bool _tresholdPassed = false;
};

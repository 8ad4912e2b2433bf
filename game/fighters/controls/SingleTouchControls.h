#pragma once
// Single touch: the direction spins by itself at one turn per second of pause-aware time (clockwise,
// growing without wrapping); touching starts the move, lifting releases it, and the direction then
// holds still for 0.06 s. `debugKey` stands in for a finger.
#include <string>

#include "game/fighters/controls/CornerTouch.h"

class SingleTouchControls : public CornerTouch {
  ENG_TYPE(SingleTouchControls, CornerTouch)

  static constexpr float STOP_SPIN_TIME = 0.06f;
  static constexpr float SPEED = 1;
  static constexpr float TIME_TO_SPEED_RATIO = 1;

  // A key name as scripted input writes it ("Space"); empty or unknown: no stand-in.
  std::string debugKey;

  void Fields(eng::FieldVisitor& v) { v("debugKey", debugKey); }

  void UpdateWithPause() override;
  void FingerDownInArea(FingerData* finger) override;
  void FingerUpInArea(FingerData* finger) override;

 private:
  float _accSpinTime = 0;
  float _stopSpinTimeLeft = 0;
};

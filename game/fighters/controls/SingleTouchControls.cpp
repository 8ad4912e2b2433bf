/*
 * Accumulates spin time and rebuilds the ratio from it each update, so holding the direction still
 * just means not adding time.
 */
#include "game/fighters/controls/SingleTouchControls.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

void SingleTouchControls::UpdateWithPause() {
  CornerTouch::UpdateWithPause();
  const eng::KeyCode key = eng::KeyCodeFromName(debugKey);
  if (key != eng::KeyCode::None) {
    // The key skips the region test and leaves `fingerId` alone.
    if (eng::Input::GetKeyDown(key)) FingerDownInArea(nullptr);
    if (eng::Input::GetKeyUp(key)) FingerUpInArea(nullptr);
  }
  if (_stopSpinTimeLeft > 0) {
    _stopSpinTimeLeft -= deltaTime;
    // Adds the overshoot, a negative value: the spin resumes a fraction of a frame behind the release.
    if (_stopSpinTimeLeft <= 0) _accSpinTime += _stopSpinTimeLeft;
  } else {
    _accSpinTime += deltaTime;
  }
  // After 1.25 s of spinning the ratio is 1.25, which GetAngle() reports as -450 degrees.
  ratio = _accSpinTime * SPEED * TIME_TO_SPEED_RATIO;
}

void SingleTouchControls::FingerDownInArea(FingerData* finger) {
  CornerTouch::FingerDownInArea(finger);
  MoveStarted.Invoke();
}

void SingleTouchControls::FingerUpInArea(FingerData* finger) {
  CornerTouch::FingerUpInArea(finger);
  // Assigned, not added: another release during the hold restarts it at 0.06 s.
  _stopSpinTimeLeft = STOP_SPIN_TIME;
  Move.Invoke();
}

#include "game/fighters/controls/MultitouchResolverTouch.h"

#include "engine/input/Input.h"

void MultitouchResolverTouch::Update() {
  // A copy: listeners may not change the touch list, but the facade's storage is not ours to hold.
  const std::vector<eng::Touch> touches = eng::Input::touches();
  for (const eng::Touch& touch : touches) {
    const int id = touch.fingerId;
    switch (touch.phase) {
      case eng::TouchPhase::Began: {
        FingerData* finger = GetFingerData(id, true);
        finger->pos = touch.position;
        DispatchFingerDown(*finger);
        break;
      }
      case eng::TouchPhase::Moved:
      case eng::TouchPhase::Ended: {
        FingerData* finger = GetFingerData(id, false);
        if (!finger) {
          // The touch began unseen: listeners still see its down first.
          finger = GetFingerData(id, true);
          finger->pos = touch.position;
          DispatchFingerDown(*finger);
        }
        // A listener may have removed the record; take it again.
        finger = GetFingerData(id, true);
        finger->pos = touch.position;
        if (touch.phase == eng::TouchPhase::Moved) {
          DispatchFingerMove(*finger);
        } else {
          DispatchFingerUp(*finger);
          RemoveFingerData(id);
        }
        break;
      }
      case eng::TouchPhase::Stationary:
      case eng::TouchPhase::Canceled:
        break;
    }
  }
}

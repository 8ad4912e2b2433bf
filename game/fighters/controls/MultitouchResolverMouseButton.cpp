/*
 * Polls the button and derives the finger's state from whether a record exists: none yet means a
 * down, an existing one a possible move.
 */
#include "game/fighters/controls/MultitouchResolverMouseButton.h"

#include "engine/input/Input.h"

void MultitouchResolverMouseButton::Update() {
  const eng::Vec2 mouse = eng::Input::mousePosition();
  if (eng::Input::GetMouseButton(0)) {
    if (FingerData* finger = GetFingerData(eng::MOUSE_FINGER_ID, false)) {
      if (finger->pos.x != mouse.x || finger->pos.y != mouse.y) {
        finger->pos = mouse;
        DispatchFingerMove(*finger);
      }
    } else {
      finger = GetFingerData(eng::MOUSE_FINGER_ID, true);
      finger->pos = mouse;
      DispatchFingerDown(*finger);
    }
  }
  if (eng::Input::GetMouseButtonUp(0)) {
    if (FingerData* finger = GetFingerData(eng::MOUSE_FINGER_ID, false)) {
      // The lift point is stored without a move event, so listeners must read the final position
      // from the up.
      finger->pos = mouse;
      DispatchFingerUp(*finger);
      RemoveFingerData(eng::MOUSE_FINGER_ID);
    }
  }
}

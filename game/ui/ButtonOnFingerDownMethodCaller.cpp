/*
 * On a press OnPressed runs first, then the listeners of onDown.
 */
#include "game/ui/ButtonOnFingerDownMethodCaller.h"

void ButtonOnFingerDownMethodCaller::Pressed() {
  OnPressed();
  onDown.Invoke();
}

/*
 * Hooks the actions to the press path, which does not consult CanClick.
 */
#include "game/ui/buttons/ButtonOnFingerDownMethodCaller.h"

void ButtonOnFingerDownMethodCaller::Pressed() {
  OnPressed();
  onDown.Invoke();
}

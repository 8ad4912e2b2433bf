/*
 * Forwards to the counted object, whose count alone decides whether the booster is in use.
 */
#include "game/economy/boosters/Booster.h"

#include <cassert>

bool Booster::IsInUse() const {
  return _countedObject && _countedObject->Amount() > 0;
}

void Booster::Give(int n) {
  assert(_countedObject && "Booster without a counted object: set _countedObject in its asset");
  if (_countedObject) _countedObject->Add(n);
}

void Booster::Use() {
  if (!IsInUse()) return;
  // Removed before Used is raised, so listeners run after the use is gone.
  _countedObject->Remove(1);
  Used.Invoke();
}

/*
 * Clamps negative amounts to 0, so a negative Add cannot take away and a negative Remove cannot
 * add.
 */
#include "game/economy/SpendableCountedObject.h"

#include <algorithm>

bool SpendableCountedObject::Add(int n) {
  return CountedObject::Add(std::max(n, 0));
}

bool SpendableCountedObject::Remove(int n) {
  const int wanted = std::max(n, 0);
  // With 5 held, removing 7 is refused whole; the 5 stay.
  if (Amount() >= wanted) return CountedObject::Remove(wanted);
  OnCannotAfford.Invoke(this);
  return false;
}

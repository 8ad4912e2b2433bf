#pragma once
// A counted object that is spent: it never adds a negative amount and refuses to remove more than it
// holds. A refusal is not an error: nothing is written, OnCannotAfford is raised and the call
// answers false. The base of currencies.
#include "game/economy/CountedObject.h"

class SpendableCountedObject : public CountedObject {
  ENG_TYPE(SpendableCountedObject, CountedObject)

  // Raised when a removal is refused, before Remove returns false.
  eng::Event<CountedObject*> OnCannotAfford;

  // Adds max(n, 0) (an add of a negative amount still writes and raises OnChange). True.
  bool Add(int n) override;
  // Removes max(n, 0) when the amount covers it and answers true; otherwise raises OnCannotAfford,
  // writes nothing, raises no OnChange and answers false.
  bool Remove(int n) override;
  // Empties the object through the refusing removal (one write).
  void Reset() { Remove(Amount()); }

 protected:
  SpendableCountedObject() = default;
};

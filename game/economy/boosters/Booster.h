#pragma once
// A stock of uses of one advantage, kept in a counted object: the player owns the advantage while
// the count is above zero. The booster itself holds no state.
#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "game/economy/CountedObject.h"

class Booster : public eng::Asset {
  ENG_TYPE(Booster, eng::Asset)

  // Raised after a use was spent.
  eng::Event<> Used;
  CountedObject* _countedObject = nullptr;
  void Fields(eng::FieldVisitor& v) { v("_countedObject", _countedObject); }

  // The counted uses are above 0 (false without a counted object).
  bool IsInUse() const;
  // Adds n uses (a write that raises the counted object's OnChange).
  void Give(int n);
  // With a use left: removes one, then raises Used. Without: nothing at all.
  void Use();
  CountedObject* GetCountedObject() const { return _countedObject; }
};

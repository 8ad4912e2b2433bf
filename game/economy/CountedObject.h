#pragma once
// A shared data asset holding one integer: a currency, booster uses, a tuning value that grows with
// progress. A persistent one keeps its amount in the encrypted preference store under "co_" + saveId
// and reads and writes straight through on every access (no cache), so every reader sees the current
// value; a non-persistent one keeps it in memory for the run. Main thread only.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "game/framework/IHaveUniqueId.h"
#include "game/framework/utils/IWeightable.h"

class CountedObject : public eng::Asset, public IHaveUniqueId, public IWeightable {
  ENG_TYPE(CountedObject, eng::Asset)

  static constexpr const char* SAVE_PREFIX = "co_";

  // Raised last in every write of the amount (also a write of the same value), so subscribers read
  // the new amount.
  eng::Event<CountedObject*> OnChange;
  std::string saveId;
  bool _isPersistent = true;
  int _amount = 0;

  void Fields(eng::FieldVisitor& v) {
    v("saveId", saveId);
    v("_isPersistent", _isPersistent);
    v("_amount", _amount);
  }

  // Bonus when the amount is strictly above (Above) or below (Below) threshold, else penalty.
  float GetWeight(AboveOrBelow aboveOrBelow, float threshold, float bonus, float penalty) override;

  // Persistent: the stored integer, 0 when absent (a read writes nothing); else _amount.
  virtual int Amount();
  // Persistent: stores value, then reports (saveId, value, value - old) to the resource event.
  // Not persistent: _amount = value, nothing reported. Then OnChange.
  virtual void SetAmount(int value);
  // Amount + n, saturating at the 32-bit limits instead of wrapping. Any sign. Always true.
  virtual bool Add(int n);
  // Amount - n, saturating; may go below zero. Always true.
  virtual bool Remove(int n);
  bool CanAfford(int n) { return Amount() >= n; }

  // "co_" + saveId: the storage key and the identity of every lookup of counted objects.
  std::string GetId() override;

  // a + b and a - b clamped to the 32-bit range.
  static int SaturatingAdd(int a, int b);
  static int SaturatingSubtract(int a, int b);
};

#pragma once
// A named statistic: one float that many components add to and screens, missions and trackers
// read. Persistent: kept in the local preference store under "stat_" + id, accumulating over every
// run. Otherwise kept in the loaded asset until it is reset or the program quits.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"

class Stat : public eng::Asset {
  ENG_TYPE(Stat, eng::Asset)

  static constexpr const char* SAVE_PREFIX = "stat_";

  // Raised after every write of the amount, also when the value does not change.
  eng::Event<> Change;
  std::string id;
  bool persistent = false;
  void Fields(eng::FieldVisitor& v) {
    v("id", id);
    v("persistent", persistent);
  }

  // Persistent: the stored float (0 when none); else the in-memory amount.
  float Amount() const;
  // Remembers the old amount, stores the new one, sets the delta (new - old), raises Change.
  void SetAmount(float value);
  void Add(float value) { SetAmount(Amount() + value); }
  float GetAmount() const { return Amount(); }
  float DeltaAmount() const { return deltaAmount; }
  float OldAmount() const { return oldAmount; }
  std::string GetSaveKey() const { return SAVE_PREFIX + id; }

  // Amount = 0 through the property (stored when persistent, Change raised).
  virtual void Reset();
  // True while Reset raises Change: the handlers can tell a reset from play.
  bool IsResetting() const { return _resetting; }
  // floor(multiplier x amount) as an integer, then " (x" + multiplier with one decimal + ")" when
  // the multiplier is above 1. The screens pass eased values, not the stored amount.
  virtual std::string GetAmountWellFormattedWithMultiplier(float useAmount, float useMultiplier);
  // The in-memory amount is not 0.
  virtual bool IsShowAble();

  // In memory only: the amount of a non-persistent statistic and the reset of the variants.
  float amount = 0;

 protected:
  float oldAmount = 0;
  float deltaAmount = 0;
  bool _resetting = false;
};

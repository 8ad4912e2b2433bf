#pragma once
// A debug aid: adds up what each tracked currency earned while it lived and, when destroyed, writes
// the totals and the earning rates (per minute, hour, session and day) through the log tool.
#include <memory>
#include <vector>

#include "game/economy/Currency.h"
#include "game/economy/CurrencyTrack.h"
#include "game/framework/managers/ManagerInstance.h"

class EconomyLogger : public ManagerInstance<EconomyLogger> {
  ENG_TYPE(EconomyLogger, ManagerInstance<EconomyLogger>)

  // A session is taken as 250 seconds of play: the rate per minute times 4.166.
  static constexpr float MINUTES_PER_SESSION = 4.166f;

  std::vector<Currency*> trackedCurrencies;

  void Fields(eng::FieldVisitor& v) {
    v("trackedCurrencies", trackedCurrencies);
  }

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  float TimePlayed() const { return _timePlayed; }
  const std::vector<std::unique_ptr<CurrencyTrack>>& Trackers() const { return _trackers; }

 private:
  std::vector<std::unique_ptr<CurrencyTrack>> _trackers;
  float _timePlayed = 0;
};

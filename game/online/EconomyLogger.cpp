/*
 * Creates one tracker per listed currency at start, adds up the frame times while running, and
 * turns both into totals and rates when destroyed. With no trackers nothing is written.
 */
#include "game/online/EconomyLogger.h"

#include "engine/core/Time.h"
#include "game/publisher/LogTool.h"

void EconomyLogger::OnStart() {
  for (Currency* currency : trackedCurrencies) {
    // An empty slot in the list gets no tracker, so _trackers can be shorter than
    // trackedCurrencies and their indexes need not match.
    if (!currency) continue;
    auto track = std::make_unique<CurrencyTrack>();
    track->Init(currency);
    _trackers.push_back(std::move(track));
  }
}

void EconomyLogger::OnUpdate() {
  _timePlayed += eng::Time::deltaTime();
}

void EconomyLogger::OnDestroy() {
  if (!_trackers.empty()) {
    auto line = [](const std::string& text) { LogTool::Log(text, __FILE__, "OnDestroy"); };
    line("EconomyLogger");
    line("time played : " + std::to_string(_timePlayed));
    line("_trackers : " + std::to_string(_trackers.size()));
    for (const auto& track : _trackers) {
      line(track->currency ? track->currency->name : std::string());
      line("In total: " + std::to_string(track->earned));
      // No time played yet: no rate rather than a division by zero.
      const float perMinute =
          _timePlayed > 0 ? static_cast<float>(track->earned) / _timePlayed * 60.0f : 0.0f;
      // 500 earned in 250 seconds gives 120 per minute, 7200 per hour and 499.92 per session.
      line("Per minute: " + std::to_string(perMinute));
      line("Per hour: " + std::to_string(perMinute * 60.0f));
      line("Per session: " + std::to_string(perMinute * MINUTES_PER_SESSION));
      line("Per day: " + std::to_string(perMinute * 24.0f));
    }
  }
  _trackers.clear();
  ManagerInstance<EconomyLogger>::OnDestroy();
}

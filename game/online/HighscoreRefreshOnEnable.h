#pragma once
// The refresher that also writes the debug line "HighscoreRefreshOnEnable" when it starts.
#include "game/online/HighscoreRefresher.h"

namespace Tarnwick::HighscoreV2 {

class HighscoreRefreshOnEnable : public HighscoreRefresher {
  ENG_TYPE_NS(HighscoreRefreshOnEnable, HighscoreRefresher, "Tarnwick.HighscoreV2")

  void OnStart() override;
};

}  // namespace Tarnwick::HighscoreV2

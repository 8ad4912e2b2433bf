#pragma once
// Scene component: when it starts, refreshes each listed board whose last refresh is more than
// _interval real seconds ago (strictly). A board's first refresh counts from start-up, so within
// the first _interval seconds of a run nothing is refreshed; the sign-in reload is not a refresh.
#include <vector>

#include "engine/core/Component.h"
#include "game/online/NativeLeaderboard.h"

namespace Tarnwick::HighscoreV2 {

class HighscoreRefresher : public eng::Component {
  ENG_TYPE_NS(HighscoreRefresher, eng::Component, "Tarnwick.HighscoreV2")

  float _interval = 120;
  std::vector<NativeLeaderboard*> _leaderboards;

  void Fields(eng::FieldVisitor& v) {
    v("_interval", _interval);
    v("_leaderboards", _leaderboards);
  }

  void OnStart() override;
  // The refresh pass OnStart runs; boards a NativeLeaderboard cannot choose are skipped.
  void RefreshStaleBoards();
};

}  // namespace Tarnwick::HighscoreV2

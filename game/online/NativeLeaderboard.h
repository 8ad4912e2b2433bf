#pragma once
// Chooses the leaderboard of the running platform from its pairs: the first Android pair, else the
// first Default pair (Editor and iOS pairs are never chosen). The choice is made and its Init run
// on the first read of Native, then kept for the run. Every caller goes through Native on each use.
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/online/AbstractLeaderboard.h"

namespace Tarnwick::HighscoreV2 {

class NativeLeaderboard : public eng::Asset {
  ENG_TYPE_NS(NativeLeaderboard, eng::Asset, "Tarnwick.HighscoreV2")

  enum class TargetSystems { Default = 0, Editor = 1, Android = 2, iOS = 3 };
  struct Pair {
    TargetSystems system = TargetSystems::Default;
    AbstractLeaderboard* leaderbard = nullptr;
    void Fields(eng::FieldVisitor& v) {
      v("system", system);
      v("leaderbard", leaderbard);
    }
  };

  std::vector<Pair> _pairs;

  void Fields(eng::FieldVisitor& v) { v("_pairs", _pairs); }

  // The chosen board; null, with an error naming this asset, when it has no Android or Default
  // pair with a board (asked again on the next read).
  AbstractLeaderboard* Native();

 private:
  eng::Ref<AbstractLeaderboard> _instance;
};

}  // namespace Tarnwick::HighscoreV2

ENG_ENUM(Tarnwick::HighscoreV2::NativeLeaderboard::TargetSystems, {"Default", 0}, {"Editor", 1},
         {"Android", 2}, {"iOS", 3})

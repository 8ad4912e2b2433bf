#pragma once
// Resets the listed statistics, in list order, when the component is created (a game scene starts).
#include <vector>

#include "engine/core/Component.h"
#include "game/modes/Stat.h"

class LevelStats : public eng::Component {
  ENG_TYPE(LevelStats, eng::Component)

  std::vector<Stat*> statsToResetUponStart;
  void Fields(eng::FieldVisitor& v) { v("statsToResetUponStart", statsToResetUponStart); }

  void OnCreate() override {
    for (Stat* stat : statsToResetUponStart)
      if (stat) stat->Reset();
  }
};

#pragma once
// A score-screen object that is not shown after a new all-time best: when its states show and the
// run beat the best, it deactivates its own object.
#include "engine/core/Ref.h"
#include "game/framework/StateControllerConnection.h"

class RulesSinglePlayerWithHighscore;

class HideIfHighscore : public StateControllerConnection {
  ENG_TYPE(HideIfHighscore, StateControllerConnection)

  // The scene's rules when none is set.
  eng::Ref<RulesSinglePlayerWithHighscore> _rules;

  void Fields(eng::FieldVisitor& v) { v("_rules", _rules); }

  void Show() override;
};

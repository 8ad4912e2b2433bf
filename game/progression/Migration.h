#pragma once
// Start-up repair of progression: when it starts, the saved XP is brought to the threshold of the
// ladder's saved level if the two disagree (silently: the XP's Update is raised, the ladder does not
// climb, no level change is raised; the XP may go down), then the ladder grants again every
// always-owned reward of the levels reached (once per run). A ladder level that names no XP level
// gives no XP; the rewards are still made sure of. Acts once each time its scene starts.
#include "engine/core/Component.h"

class RewardLadder;
class XPSystem;

class Migration : public eng::Component {
  ENG_TYPE(Migration, eng::Component)

  RewardLadder* ladder = nullptr;
  XPSystem* xpSystem = nullptr;
  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
};

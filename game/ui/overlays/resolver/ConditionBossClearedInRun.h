#pragma once
// Holds while the run has cleared more worlds (its rules raised BossCleared) than this candidate's
// screen was shown for: one boss reward per boss that fell in the run. Counting starts when the
// condition starts; the count lives with the component (one game scene).

#include "engine/core/Ref.h"
#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class RulesIsland;

class ConditionBossClearedInRun : public OverlayResolverCondition {
  ENG_TYPE(ConditionBossClearedInRun, OverlayResolverCondition)

  // The scene's island rules; none finds the scene's rules object when starting.
  eng::Ref<RulesIsland> rules;

  void Fields(eng::FieldVisitor& v) { v("rules", rules); }

  void OnStart() override;
  void OnDestroy() override;
  bool MeetsCondition() override { return _bossesCleared > _rewardsShown; }
  void Picked() override { ++_rewardsShown; }
  int BossesCleared() const { return _bossesCleared; }

 private:
  void OnBossCleared() { ++_bossesCleared; }
  int _bossesCleared = 0;
  int _rewardsShown = 0;
};

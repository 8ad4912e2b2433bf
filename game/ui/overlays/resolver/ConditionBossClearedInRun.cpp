/*
 * Keeps the boss counter subscribed to the rules' event from start to destruction.
 */
#include "game/ui/overlays/resolver/ConditionBossClearedInRun.h"

#include "game/modes/RulesIsland.h"

void ConditionBossClearedInRun::OnStart() {
  // An authored reference wins; under rules of another kind the cast gives null and the count
  // stays 0.
  if (!rules) rules.Reset(dynamic_cast<RulesIsland*>(GameRules::script()));
  if (RulesIsland* r = rules.Get()) r->BossCleared.Add(this, &ConditionBossClearedInRun::OnBossCleared);
}

void ConditionBossClearedInRun::OnDestroy() {
  if (RulesIsland* r = rules.Get()) r->BossCleared.Remove(this, &ConditionBossClearedInRun::OnBossCleared);
}

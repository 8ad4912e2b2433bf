/*
 * Routes the booster's Used event to UpgradeUsed; Remove names the same object and method as Add.
 */
#include "game/economy/boosters/BoosterEffect.h"

void BoosterEffect::OnStart() {
  if (_upgrade) _upgrade->Used.Add(this, &BoosterEffect::HandleUsed);
}

void BoosterEffect::OnDestroy() {
  if (_upgrade) _upgrade->Used.Remove(this, &BoosterEffect::HandleUsed);
}

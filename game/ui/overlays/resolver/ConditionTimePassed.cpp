/*
 * Spaces out showings with a persistent timer that creation starts and Picked restarts.
 */
#include "game/ui/overlays/resolver/ConditionTimePassed.h"

#include "game/economy/PersistentTimers.h"

void ConditionTimePassed::OnCreate() {
  // An existing timer is left running, otherwise each new creation would begin the wait again.
  if (!PersistentTimers::TimerExists(TimerId())) PersistentTimers::ResetTimer(TimerId());
}

bool ConditionTimePassed::MeetsCondition() {
  // Inclusive: with capInSeconds at 100, the screen is due at 100 seconds exactly.
  return PersistentTimers::GetPassedSeconds(TimerId()) >= capInSeconds;
}

void ConditionTimePassed::Picked() {
  PersistentTimers::ResetTimer(TimerId());
}

/*
 * Ends the interlude in a fixed order: report completion, resume the layers, then destroy the
 * object.
 */
#include "game/modes/breakers/TreasureBreaker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/framework/pause/PauseControls.h"

void TreasureBreaker::AnimationDone() {
  Breaker::AnimationDone();
  if (PauseControls* controls = pauseControls.Get()) controls->Resume();
  eng::Destroy(&gameObject());
}

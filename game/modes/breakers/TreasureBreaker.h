#pragma once
// The treasure interlude: its own animation ends it; then the paused layers of `pauseControls`
// resume and the interlude removes itself.
#include "engine/core/Ref.h"
#include "game/modes/Breaker.h"

class PauseControls;

class TreasureBreaker : public Breaker {
  ENG_TYPE(TreasureBreaker, Breaker)

  eng::Ref<PauseControls> pauseControls;

  void Fields(eng::FieldVisitor& v) { v("pauseControls", pauseControls); }

  void AnimationDone() override;
};

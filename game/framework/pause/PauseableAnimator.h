#pragma once
// Makes an animation state machine pausable: pausing holds the machine at speed 0, resuming restores
// the speed it had. The target is the Animator on the same object unless one is set.
#include "engine/anim/Animator.h"
#include "game/framework/pause/Pauseable.h"

class PauseableAnimator : public Pauseable {
  ENG_TYPE(PauseableAnimator, Pauseable)

  eng::Ref<eng::Animator> _animator;
  void Fields(eng::FieldVisitor& v) { v("_animator", _animator); }

  void OnStart() override;
  void HandlePause() override;
  void HandleResume() override;

 private:
  float _speedBeforePause = 1;
};

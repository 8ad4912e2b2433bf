#pragma once
// Makes a keyframed animation player pausable: pausing holds its active state (the first playing
// state, else the default clip's) at speed 0, resuming gives the state active then the saved speed.
// The target is the Animation on the same object unless one is set.
#include "engine/anim/Animation.h"
#include "game/framework/pause/Pauseable.h"

class PauseableAnimation : public Pauseable {
  ENG_TYPE(PauseableAnimation, Pauseable)

  eng::Ref<eng::Animation> _animation;
  void Fields(eng::FieldVisitor& v) { v("_animation", _animation); }

  void OnStart() override;
  void HandlePause() override;
  void HandleResume() override;

 private:
  float _speedBeforePause = 1;
};

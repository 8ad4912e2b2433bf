#pragma once
// A state connection that plays its keyframed animation player's default clip while shown and stops
// all its clips when hidden; nothing without a player.
#include "engine/anim/Animation.h"
#include "game/framework/StateControllerConnection.h"

class StateControllerForAnimation : public StateControllerConnection {
  ENG_TYPE(StateControllerForAnimation, StateControllerConnection)

  eng::Ref<eng::Animation> _animation;
  void Fields(eng::FieldVisitor& v) { v("_animation", _animation); }

  void Show() override {
    if (_animation) _animation->Play();
  }
  void Hide() override {
    if (_animation) _animation->Stop();
  }
};

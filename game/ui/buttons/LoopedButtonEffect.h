#pragma once
// Loops the button's animation while the button is enabled: the default clip plays on activation
// and stops on deactivation.
#include "engine/anim/Animation.h"
#include "game/ui/buttons/ButtonComponent.h"

class LoopedButtonEffect : public ButtonComponent {
  ENG_TYPE(LoopedButtonEffect, ButtonComponent)

  eng::Ref<eng::Animation> animation;

  void Fields(eng::FieldVisitor& v) { v("animation", animation); }

  void OnActivate() override {
    if (animation) animation->Play();
  }
  void OnDeactivate() override {
    if (animation) animation->Stop();
  }
};

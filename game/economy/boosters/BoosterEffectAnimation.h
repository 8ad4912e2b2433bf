#pragma once
// Plays _animation's default clip each time a use of its booster is spent. PlayAnimation does the
// same for key-frame events and content bindings.
#include "engine/anim/Animation.h"
#include "game/economy/boosters/BoosterEffect.h"

class BoosterEffectAnimation : public BoosterEffect {
  ENG_TYPE(BoosterEffectAnimation, BoosterEffect)

  eng::Ref<eng::Animation> _animation;
  void Fields(eng::FieldVisitor& v) { v("_animation", _animation); }
  static void Methods(eng::MethodTable<BoosterEffectAnimation>& m) {
    m.Add("PlayAnimation", &BoosterEffectAnimation::PlayAnimation);
  }

  void UpgradeUsed() override { PlayAnimation(); }
  void PlayAnimation() {
    if (_animation) _animation->Play();
  }
};

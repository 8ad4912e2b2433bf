#pragma once
// The boss's portrait in its introduction: a key frame of the introduction's clip starts the
// portrait's own entrance.
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BossAnimationUI : public eng::Component {
  ENG_TYPE(BossAnimationUI, eng::Component)

  eng::Ref<eng::Animation> _introAnimation;

  void Fields(eng::FieldVisitor& v) { v("_introAnimation", _introAnimation); }
  static void Methods(eng::MethodTable<BossAnimationUI>& m) { m.Add("PlayIntro", &BossAnimationUI::PlayIntro); }

  void PlayIntro() {
    if (eng::Animation* animation = _introAnimation.Get()) animation->Play();
  }
};

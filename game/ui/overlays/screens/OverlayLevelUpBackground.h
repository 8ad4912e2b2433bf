#pragma once
// The level-up backdrop: a key frame of its first clip calls PlayIdleState, which plays its second
// clip.
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OverlayLevelUpBackground : public eng::Component {
  ENG_TYPE(OverlayLevelUpBackground, eng::Component)

  eng::Ref<eng::Animation> _animation;
  void Fields(eng::FieldVisitor& v) { v("_animation", _animation); }
  static void Methods(eng::MethodTable<OverlayLevelUpBackground>& m) {
    m.Add("PlayIdleState", &OverlayLevelUpBackground::PlayIdleState);
  }

  void PlayIdleState();
};

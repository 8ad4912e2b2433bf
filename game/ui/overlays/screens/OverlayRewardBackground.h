#pragma once
// The animated backdrop of a reveal screen: Play runs its clip "Open", whose key frame calls
// PlayIddleState for the looping clip "Iddle".
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OverlayRewardBackground : public eng::Component {
  ENG_TYPE(OverlayRewardBackground, eng::Component)

  eng::Ref<eng::Animation> _animation;
  void Fields(eng::FieldVisitor& v) { v("_animation", _animation); }
  static void Methods(eng::MethodTable<OverlayRewardBackground>& m) {
    m.Add("PlayIddleState", &OverlayRewardBackground::PlayIddleState);
  }

  void Play();
  void PlayIddleState();
};

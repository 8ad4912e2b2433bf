#pragma once
// Plays the default clip of its target animation player when asked.
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

class TimedAnimation : public eng::Component {
  ENG_TYPE(TimedAnimation, eng::Component)

  eng::Ref<eng::Animation> targetAnimation;

  void Fields(eng::FieldVisitor& v) { v("targetAnimation", targetAnimation); }
  static void Methods(eng::MethodTable<TimedAnimation>& m) { m.Add("Play", &TimedAnimation::Play); }

  // Nothing without a target.
  void Play();
};

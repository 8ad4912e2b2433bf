#pragma once
// Starts the default clip of the animation player on the same object `_delay` seconds of game time
// after this component starts (in its first frame when the delay is 0 or less).
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

class StartAnimationDelay : public eng::Component {
  ENG_TYPE(StartAnimationDelay, eng::Component)

  float _delay = 0;

  void Fields(eng::FieldVisitor& v) { v("_delay", _delay); }

  // Takes the animation player of the object; without one nothing happens.
  void OnStart() override;

 private:
  eng::Routine PlayAfterDelay(float delay);
  eng::Ref<eng::Animation> _animation;
};

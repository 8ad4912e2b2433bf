#pragma once
// A step that plays a keyframed clip; the clip's key-frame events or a button of the step's layout
// call AllowNext when the step is done.
#include "engine/anim/Animation.h"
#include "game/ui/sequence/SequenceItem.h"

class SequenceItemAnimation : public SequenceItem {
  ENG_TYPE(SequenceItemAnimation, SequenceItem)

  void Fields(eng::FieldVisitor& v) {
    v("_animation", _animation);
  }
  static void Methods(eng::MethodTable<SequenceItemAnimation>& m) {
    m.Add("AllowNext", &SequenceItemAnimation::AllowNext);
  }

  // Plays the animation's default clip (nothing without an animation).
  void Activate() override;
  // Logs through the debug log tool, then NextSequence().
  void AllowNext();

  // Authored parts of the step's layout.
  eng::Ref<eng::Animation> _animation;
};

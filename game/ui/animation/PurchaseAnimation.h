#pragma once
// The purchase confirmation clip: Play starts the default clip of the animation player on the same
// object; its key frames call PlaySound1, PlaySound2 and, at the end, AnimationDone, which raises
// Done.
//
// Content is refused when the object has no Animation whose clips send "AnimationDone": the
// confirmation screen that plays it would keep its buttons disabled and never confirm.
#include "engine/assets/ContentValidation.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class PurchaseAnimation : public eng::Component, public eng::ContentValidated {
  ENG_TYPE(PurchaseAnimation, eng::Component)

  eng::Event<> Done;
  eng::Ref<eng::SoundSource> _sound1;
  eng::Ref<eng::SoundSource> _sound2;

  void Fields(eng::FieldVisitor& v) {
    v("_sound1", _sound1);
    v("_sound2", _sound2);
  }
  static void Methods(eng::MethodTable<PurchaseAnimation>& m);
  void ValidateContent(eng::ContentIssues& issues) override;

  // False (logged) without an animation player on the object.
  bool Play();
  void PlaySound1();
  void PlaySound2();
  void AnimationDone() { Done(); }
};

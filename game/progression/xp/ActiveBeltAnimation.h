#pragma once
// The animated belt display's finishing sound: PlaySoundDone (an event key of its clip) plays it the
// first time after each enable and does nothing after that.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SoundSource;
}

class ActiveBeltAnimation : public eng::Component {
  ENG_TYPE(ActiveBeltAnimation, eng::Component)

  eng::Ref<eng::SoundSource> soundDone;
  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<ActiveBeltAnimation>& m) {
    m.Add("PlaySoundDone", &ActiveBeltAnimation::PlaySoundDone);
  }

  void OnEnable() override { _wasSoundPlayed = false; }
  void PlaySoundDone();

 private:
  bool _wasSoundPlayed = false;
};

#pragma once
// When it starts: the source's volume V drops to 0, rises to V over `time` seconds after `delay`,
// holds for one second, then settles at three quarters of V over time / 2 seconds (both linear).
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"

class FadeInSound : public eng::Component {
  ENG_TYPE(FadeInSound, eng::Component)

  static constexpr float SETTLED_LEVEL = 0.75f;
  static constexpr float HOLD_TIME = 1.0f;
  eng::Ref<eng::SoundSource> _source;
  float delay = 0;
  float time = 3;

  void Fields(eng::FieldVisitor& v) {
    v("_source", _source);
    v("delay", delay);
    v("time", time);
  }

  void OnStart() override;
};

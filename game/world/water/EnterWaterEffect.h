#pragma once
// The splash of something falling into water: when it starts it plays its random sound with the
// volume set to `ratio`, the impact strength 0..1.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/sound/RandomSound.h"

class EnterWaterEffect : public eng::Component {
  ENG_TYPE(EnterWaterEffect, eng::Component)

  eng::Ref<RandomSound> _sound;
  float ratio = 1;

  void Fields(eng::FieldVisitor& v) {
    v("_sound", _sound);
    v("ratio", ratio);
  }

  void OnStart() override;
};

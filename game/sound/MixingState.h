#pragma once
// A designer's record of mixer parameter targets (volume, time, ease per exposed parameter). Kept as
// authored data; nothing in the game reads it.
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/tween/Ease.h"

struct StateValue {
  std::string exposedParameter;
  float volume = 0;
  float time = 0;
  eng::Ease ease = eng::Ease::InOutQuad;
  void Fields(eng::FieldVisitor& v) {
    v("exposedParameter", exposedParameter);
    v("volume", volume);
    v("time", time);
    v("ease", ease);
  }
};

class MixingState : public eng::Asset {
  ENG_TYPE(MixingState, eng::Asset)
  std::vector<StateValue> stateValues;
  void Fields(eng::FieldVisitor& v) { v("stateValues", stateValues); }
};

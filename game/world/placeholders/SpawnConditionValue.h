#pragma once
// The shared difficulty value that placeholders compare with their spawn threshold. The island
// rules set it to 0 when a run starts and add 1 at each change of world; placeholders read it when
// they spawn.
#include "engine/core/Asset.h"

class SpawnConditionValue : public eng::Asset {
  ENG_TYPE(SpawnConditionValue, eng::Asset)

  float value = 0;
  void Fields(eng::FieldVisitor& v) { v("value", value); }
};

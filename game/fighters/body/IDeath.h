#pragma once
// A fighter's child component that reacts to its creature's death (called by the death fan-out on
// every such component below it, inactive ones included).
#include "engine/core/Math.h"

class Creature;

class IDeath {
 public:
  virtual ~IDeath() = default;
  virtual void Died(Creature* creature, eng::Vec2 pos) = 0;
};

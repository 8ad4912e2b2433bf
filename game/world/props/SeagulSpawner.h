#pragma once
// Spawns a uniform count in [_minAmount, _maxAmount) of gulls as its children, one per frame, each
// with a speed from 1 to 1.5 and the spawner's area.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/world/props/Seagul.h"

class SeagulSpawner : public eng::Component {
  ENG_TYPE(SeagulSpawner, eng::Component)

  Seagul* _seagul = nullptr;  // the gull template
  float _areaWidth = 0;
  float _areaHeight = 0;
  int _minAmount = 2;
  int _maxAmount = 4;

  void Fields(eng::FieldVisitor& v) {
    v("_seagul", _seagul);
    v("_areaWidth", _areaWidth);
    v("_areaHeight", _areaHeight);
    v("_minAmount", _minAmount);
    v("_maxAmount", _maxAmount);
  }

  void OnStart() override;

 private:
  eng::Routine Spawn();
};

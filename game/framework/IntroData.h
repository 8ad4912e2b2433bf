#pragma once
// One tutorial intro: the key of its seen flag in local preferences, its tutorial scene and the
// control scheme it teaches. The flag reads 1 once the intro has been seen; absent reads as unseen.
#include <string>

#include "engine/core/Asset.h"
#include "game/framework/LevelInfo.h"

class ControlType;

class IntroData : public eng::Asset {
  ENG_TYPE(IntroData, eng::Asset)

  std::string id;
  LevelInfo scene;
  ControlType* _targetControls = nullptr;

  void Fields(eng::FieldVisitor& v);

  bool UseFor(const ControlType* controlType) const { return controlType && controlType == _targetControls; }
  bool HasSeen() const;
  // Stores 1 under `id` when set; clearing stores 0.
  void SetHasSeen(bool seen);
};

#pragma once
// One tutorial intro: the tutorial scene that teaches a control scheme, and whether the player has
// seen it. The seen flag is the local preference named by `id` (1 once seen; absent or any other
// value: not seen). Every intro needs its own non-empty id: the content check refuses an empty one
// and two intros sharing one, since they would share one flag.
#include <string>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Asset.h"
#include "game/fighters/controls/ControlType.h"
#include "game/framework/LevelInfo.h"

class IntroData : public eng::Asset, public eng::ContentValidated {
  ENG_TYPE(IntroData, eng::Asset)

  std::string id;
  LevelInfo scene;
  ControlType* _targetControls = nullptr;

  void Fields(eng::FieldVisitor& v);
  void ValidateContent(eng::ContentIssues& issues) override;

  // True when controlType is this intro's scheme (an intro without a scheme teaches none).
  bool UseFor(const ControlType* controlType) const;
  bool HasSeen() const;
  void SetHasSeen(bool seen);
};

#pragma once
// One state of a ButtonSwitch: lights up its content and its header when it becomes the active
// state and dims them when it stops being it. The base does nothing; the highlight goes under the
// state's own transform.
#include "engine/core/Component.h"

class ButtonSwitchState : public eng::Component {
  ENG_TYPE(ButtonSwitchState, eng::Component)

  virtual void MakeContentActive() {}
  virtual void MakeContentInactive() {}
  virtual void MakeHeaderActive() {}
  virtual void MakeHeaderInactive() {}
  virtual eng::Transform& GetHighlightPos() { return transform(); }
};

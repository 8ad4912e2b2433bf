#pragma once
// Marks its object as shown only while the FullScreenUI above it (on its own object or a parent) is
// the topmost one: it registers with it when created and leaves when destroyed.
#include "engine/core/Component.h"
#include "game/ui/overlays/FullScreenUI.h"

class DisableWithFullscreenUI : public eng::Component {
  ENG_TYPE(DisableWithFullscreenUI, eng::Component)

  eng::Ref<FullScreenUI> _target;

  void OnCreate() override;
  void OnDestroy() override;
};

#pragma once
// A component that works with the Overlay on its own object, found when it is created; without one
// the error "OverlayComponents require an overlay" is logged.
#include "engine/core/Component.h"
#include "game/ui/overlays/Overlay.h"

class OverlayComponent : public eng::Component {
  ENG_TYPE(OverlayComponent, eng::Component)

  eng::Ref<Overlay> overlay;

  void OnCreate() override;
};

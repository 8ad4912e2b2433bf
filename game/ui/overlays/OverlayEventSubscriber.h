#pragma once
// A component of a screen template that follows its overlay's opening and closing. When created it
// finds the overlay (the one set, else the first Overlay on its own object or a parent) and
// subscribes Open to Openened and Close to Closed; when destroyed it removes both.
#include "engine/core/Component.h"
#include "game/ui/overlays/Overlay.h"

class OverlayEventSubscriber : public eng::Component {
  ENG_TYPE(OverlayEventSubscriber, eng::Component)

  eng::Ref<Overlay> overlay;
  void Fields(eng::FieldVisitor& v) { v("overlay", overlay); }

  void OnCreate() override;
  void OnDestroy() override;
  // Raised by the overlay's Openened / Closed.
  virtual void Open(Overlay* opened) = 0;
  virtual void Close(Overlay* closed) = 0;
};

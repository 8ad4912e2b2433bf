#pragma once
// The news of an update: opening plays the default clip of its open animation.
#include "engine/anim/Animation.h"
#include "game/ui/overlays/Overlay.h"

class OverlayNewUpdates : public Overlay {
  ENG_TYPE(OverlayNewUpdates, Overlay)

  eng::Ref<eng::Animation> _openAnimation;
  void Fields(eng::FieldVisitor& v) { v("_openAnimation", _openAnimation); }

  void Open() override;
};

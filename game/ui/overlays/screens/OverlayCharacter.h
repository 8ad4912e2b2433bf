#pragma once
// A screen that only plays the first clip of its animation when it starts.
#include "engine/anim/Animation.h"
#include "game/ui/overlays/Overlay.h"

class OverlayCharacter : public Overlay {
  ENG_TYPE(OverlayCharacter, Overlay)

  eng::Ref<eng::Animation> _animation;
  void Fields(eng::FieldVisitor& v) { v("_animation", _animation); }

  void OnStart() override;
};

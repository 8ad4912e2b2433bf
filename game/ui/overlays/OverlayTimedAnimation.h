#pragma once
// An overlay animation of a known length: AnimationComplete is called by name delay + animationTime
// seconds of game time after Play.
#include "game/ui/overlays/OverlayAnimation.h"

class OverlayTimedAnimation : public OverlayAnimation {
  ENG_TYPE(OverlayTimedAnimation, OverlayAnimation)

  float animationTime = 0;
  float delay = 0;
  void Fields(eng::FieldVisitor& v) {
    v("animationTime", animationTime);
    v("delay", delay);
  }

  void Play() override;
};

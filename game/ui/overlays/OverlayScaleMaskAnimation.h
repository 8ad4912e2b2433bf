#pragma once
// Rolls its own rectangle out of, or up into, a strip MASK_HEIGHT units high, keeping its width: an
// OPEN animation starts at the strip (set when created) and grows to the authored size; a CLOSE
// animation shrinks to the strip. Neither side is ever drawn below 0.1 units.
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/overlays/OverlayTimedAnimation.h"

class OverlayScaleMaskAnimation : public OverlayTimedAnimation {
  ENG_TYPE(OverlayScaleMaskAnimation, OverlayTimedAnimation)

  static constexpr float MASK_HEIGHT = 70;
  static constexpr float MIN_SIDE = 0.1f;

  eng::Ease ease = eng::Ease::OutQuad;
  eng::Ref<eng::RectTransform> _rect;
  eng::Vec2 _endSize{};
  void Fields(eng::FieldVisitor& v) {
    v("ease", ease);
    v("_endSize", _endSize);
  }

  void OnCreate() override;
  void PlayAnimation() override;
};

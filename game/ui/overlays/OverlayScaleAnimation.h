#pragma once
// Scales its own rectangle: an OPEN animation grows it from 0 (set when created, before the overlay
// opens) to _startScale; a CLOSE animation shrinks it to 0. Over animationTime after delay, eased.
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/overlays/OverlayTimedAnimation.h"

class OverlayScaleAnimation : public OverlayTimedAnimation {
  ENG_TYPE(OverlayScaleAnimation, OverlayTimedAnimation)

  eng::Ease ease = eng::Ease::OutQuad;
  eng::Ref<eng::RectTransform> _rect;
  eng::Vec3 _startScale{1, 1, 1};
  eng::Vec3 _endScale{};
  void Fields(eng::FieldVisitor& v) {
    v("ease", ease);
    v("_startScale", _startScale);
    v("_endScale", _endScale);
  }

  void OnCreate() override;
  void PlayAnimation() override;
};

#pragma once
// Easing of a UI motion: a named ease, or a hand-drawn curve over normalised time. Shared between
// many elements as a data asset.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Asset.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class AnimationEasingData : public eng::Asset {
  ENG_TYPE(AnimationEasingData, eng::Asset)

  bool useAnimationCurve = false;
  eng::AnimationCurve animationCurve;
  eng::Ease ease = eng::Ease::OutQuad;

  void Fields(eng::FieldVisitor& v) {
    v("useAnimationCurve", useAnimationCurve);
    v("animationCurve", animationCurve);
    v("ease", ease);
  }

  // Gives the tween the curve when useAnimationCurve is set, else the named ease.
  void SetEaseOnTween(eng::Tween& tween) const;
};

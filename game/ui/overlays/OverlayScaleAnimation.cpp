/*
 * Sets the starting scale at creation; the inherited Play later calls PlayAnimation to run the
 * tween.
 */
#include "game/ui/overlays/OverlayScaleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void OverlayScaleAnimation::OnCreate() {
  OverlayTimedAnimation::OnCreate();
  _rect = GetComponent<eng::RectTransform>();
  if (animationType == AnimationType::OPEN) {
    _endScale = _startScale;
    // Collapsed here, not in PlayAnimation, so the rectangle does not show at full size while
    // delay runs.
    transform().SetLocalScale(eng::Vec2{0, 0});
  } else {
    _endScale = eng::Vec3{0, 0, 0};
  }
}

void OverlayScaleAnimation::PlayAnimation() {
  // Without a rectangle nothing moves, yet Play still schedules AnimationComplete.
  if (!_rect) return;
  eng::Tweens::Scale(*_rect, eng::Vec2{_endScale.x, _endScale.y}, animationTime)
      .SetDelay(delay)
      .SetEase(ease);
}

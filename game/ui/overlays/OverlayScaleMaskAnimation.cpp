/*
 * Fixes the target size at creation and tweens the rectangle's size towards it once the inherited
 * Play calls PlayAnimation.
 */
#include "game/ui/overlays/OverlayScaleMaskAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void OverlayScaleMaskAnimation::OnCreate() {
  OverlayTimedAnimation::OnCreate();
  _rect = GetComponent<eng::RectTransform>();
  if (!_rect) return;
  // Read before the strip is applied below: an OPEN rectangle authored 300 high keeps 300 as its
  // target and starts at 70.
  const eng::Vec2 size = _rect->sizeDelta();
  if (animationType == AnimationType::CLOSE) {
    _endSize = eng::Vec2{size.x, MASK_HEIGHT};
  } else {
    _endSize = size;
    _rect->SetSizeDelta(eng::Vec2{size.x, MASK_HEIGHT});
  }
}

void OverlayScaleMaskAnimation::PlayAnimation() {
  if (!_rect) return;
  // The tween callbacks capture this Ref rather than the component, and test it on each call in
  // case the rectangle has gone.
  eng::Ref<eng::RectTransform> rect = _rect;
  eng::Tweens::To([rect] { return rect ? rect->sizeDelta() : eng::Vec2{}; },
                  [rect](eng::Vec2 size) {
                    if (!rect) return;
                    // Clamps each side separately, so an authored width of 0 is applied as 0.1.
                    rect->SetSizeDelta(eng::Vec2{std::max(size.x, MIN_SIDE), std::max(size.y, MIN_SIDE)});
                  },
                  _endSize, animationTime)
      .SetTarget(_rect.Get())
      .SetDelay(delay)
      .SetEase(ease);
}

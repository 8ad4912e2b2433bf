/*
 * Moves the element between its recorded anchored position and that position plus hideOffset.
 * RecordStart runs before either end point is computed, since it supplies the position and, for
 * edge slides, overwrites hideOffset. Play then tweens from the current position, so a reversed
 * slide turns back from where it is.
 */
#include "game/ui/animation/UISlideAnimation.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/animation/UIShowHideAnimation.h"

// Half the screen plus the full element size: an element 200 wide on a screen 1920 wide gets -960
// - 200 = -1160 for LEFT and 1160 for RIGHT.
eng::Vec2 UISlideAnimation::EdgeOffset(Edges edge, eng::Vec2 element, eng::Vec2 screen) {
  switch (edge) {
    case Edges::LEFT:
      return {-screen.x * 0.5f - element.x, 0};
    case Edges::RIGHT:
      return {element.x + screen.x * 0.5f, 0};
    case Edges::TOP:
      return {0, element.y + screen.y * 0.5f};
    case Edges::BOTTOM:
      return {0, -screen.y * 0.5f - element.y};
  }
  return {};
}

void UISlideAnimation::RecordStart() {
  if (_recorded) return;
  UIShowHideAnimation* element = GetShowHideAnimation();
  eng::RectTransform* rect = element ? element->rectTransform() : nullptr;
  if (!rect) return;
  // Set only once a rectangle exists, so an earlier failed call can be repeated.
  _recorded = true;
  _startAnchoredPosition = rect->anchoredPosition();
  if (!slideInFromEdge) return;
  // The screen in the canvas's units: the element's size already is.
  eng::Canvas* canvas = rect->GetComponentInParent<eng::Canvas>(true);
  float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
  eng::Vec2 screen = eng::RenderSystem::screenSize();
  // At scale factor 2, 3840 pixels become 1920 canvas units. A scale of zero or less leaves the
  // pixels undivided.
  hideOffset = EdgeOffset(edge, rect->size(), scale > 0 ? screen * (1.0f / scale) : screen);
}

void UISlideAnimation::PlayShowAnimation(const AnimationInfo& animationInfo) {
  RecordStart();
  Play(animationInfo, _startAnchoredPosition, true);
}

void UISlideAnimation::PlayHideAnimation(const AnimationInfo& animationInfo) {
  RecordStart();
  Play(animationInfo, _startAnchoredPosition + hideOffset, false);
}

void UISlideAnimation::Play(const AnimationInfo& info, eng::Vec2 end, bool show) {
  UIShowHideAnimation* element = GetShowHideAnimation();
  eng::RectTransform* rect = element ? element->rectTransform() : nullptr;
  if (!rect) return;
  if (_startedTween) {
    if (show && element->debug) eng::Debug::Log("Killing tween");
    // Without this the old slide would go on writing the same position as the new one.
    eng::Tweens::KillTarget(*rect);
  }
  eng::Ref<eng::RectTransform> r(rect);
  eng::Tween tween = PlayProperty<eng::Vec2>(
      info, [r] { return r->anchoredPosition(); }, [r](eng::Vec2 p) { r->SetAnchoredPosition(p); }, end,
      rect);
  // A play that returns no active tween leaves the flag as it was.
  if (tween.isActive()) {
    _currentTween = tween;
    _startedTween = true;
  }
}

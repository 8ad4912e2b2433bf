#pragma once
// Slides the element's rectangle: back to the anchored position it had when it started on show; on
// hide to that position plus hideOffset. With slideInFromEdge the offset is replaced, when the
// component starts, by one that puts the element just outside a screen edge (EdgeOffset). Once it
// has started a tween, every later play first kills the running tweens of the element's rectangle.
//
// The screen size is taken in the canvas's units (pixels divided by the root canvas's scale factor),
// so on a scaled canvas the element still ends just outside the screen.
#include "game/ui/animation/UIAnimationComponent.h"

class UISlideAnimation : public UIAnimationComponent {
  ENG_TYPE(UISlideAnimation, UIAnimationComponent)

  enum class Edges { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3 };

  bool slideInFromEdge = false;
  Edges edge = Edges::LEFT;
  eng::Vec2 hideOffset;

  void Fields(eng::FieldVisitor& v) {
    v("slideInFromEdge", slideInFromEdge);
    v("edge", edge);
    v("hideOffset", hideOffset);
  }

  // Records the start position (unless a play already did) and, with slideInFromEdge, the offset.
  void OnStart() override { RecordStart(); }
  void PlayShowAnimation(const AnimationInfo& animationInfo) override;
  void PlayHideAnimation(const AnimationInfo& animationInfo) override;
  eng::Vec2 StartAnchoredPosition() const { return _startAnchoredPosition; }

  // The offset that puts an element of size `element` (w, h) just outside `edge` of a screen of
  // size `screen` (W, H): LEFT (-W/2 - w, 0), RIGHT (w + W/2, 0), TOP (0, h + H/2), BOTTOM (0, -H/2 - h).
  static eng::Vec2 EdgeOffset(Edges edge, eng::Vec2 element, eng::Vec2 screen);

 private:
  // A play before this component's start (an element that starts hidden) records first, so the
  // recorded position is the authored one, not the hidden one.
  void RecordStart();
  void Play(const AnimationInfo& info, eng::Vec2 end, bool show);
  eng::Vec2 _startAnchoredPosition;
  eng::Tween _currentTween;
  bool _recorded = false;
  bool _startedTween = false;
};

ENG_ENUM(UISlideAnimation::Edges, {"LEFT", 0}, {"RIGHT", 1}, {"TOP", 2}, {"BOTTOM", 3})

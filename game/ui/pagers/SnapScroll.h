#pragma once
// Snaps a scroll view's row of elements: lives next to the ScrollRect (it hears the same drags) and,
// when a drag ends, tweens the content so that the element closest to the scroller stands under
// it; a flick faster than velocityThreshold (the view's units per second) goes one element further
// the way it was thrown. The index is held to the element list; with no elements a release only
// stops the view. With centerOuterElements the content's layout group gets half the view's width
// of padding on both sides when it starts, so the first and last elements reach the middle.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class SnapScroll : public eng::Component, public eng::IDragHandler, public eng::IEndDragHandler {
  ENG_TYPE(SnapScroll, eng::Component)

  static constexpr float SNAP_TIME = 0.4f;

  eng::Ref<eng::ScrollRect> scrollRect;
  eng::Ref<eng::RectTransform> content;
  bool centerOuterElements = false;
  float velocityThreshold = 200;
  std::vector<eng::Ref<eng::RectTransform>> snapElements;

  void Fields(eng::FieldVisitor& v) {
    v("scrollRect", scrollRect);
    v("content", content);
    v("centerOuterElements", centerOuterElements);
    v("velocityThreshold", velocityThreshold);
    v("snapElements", snapElements);
  }

  void OnStart() override;
  void OnDrag(eng::PointerEventData& e) override;
  void OnEndDrag(eng::PointerEventData& e) override;

  bool IsScrolling() const { return _scrolling; }
  // The index of the live element nearest to the scroller's position (the lower one on a tie);
  // -1 when there is none.
  int GetClosestByKey() const;
  // Where a release with this horizontal velocity snaps to: the closest element, or its
  // neighbour for a flick, held to the list; -1 when the list has no live element.
  int SnapIndexFor(float horizontalVelocity) const;
  // Tweens the content so that `element` ends under the scroller.
  virtual void SnapTo(eng::RectTransform* element);

 private:
  bool _scrolling = false;
  eng::Tween _snap;
};

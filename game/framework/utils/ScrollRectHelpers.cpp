/*
 * Runs each scroll as a routine that waits one frame after the forced layout, then hands the
 * movement to a tween tagged with the scroll view, which is how KillScroll finds it.
 */
#include "game/framework/utils/ScrollRectHelpers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

void ScrollRectHelpers::OnStart() {
  _scrollRect = gameObject().GetComponent<eng::ScrollRect>();
}

void ScrollRectHelpers::ScrollTo(eng::RectTransform* target, float offset, float time, eng::Ease ease) {
  StartRoutine(ScrollRoutine(eng::Ref<eng::RectTransform>(target), offset, time, ease));
}

void ScrollRectHelpers::KillScroll() {
  if (_scrollRect) eng::Tweens::KillTarget(*_scrollRect);
}

eng::Routine ScrollRectHelpers::ScrollRoutine(eng::Ref<eng::RectTransform> target, float offset, float time,
                                              eng::Ease ease) {
  KillScroll();
  eng::Canvas::ForceUpdateCanvases();
  co_await eng::NextFrame();
  if (!target || !_scrollRect || !content) co_return;
  // Two ScrollTo calls in one frame both wait here; the later one to resume must stop the tween
  // the earlier one has just started.
  KillScroll();
  const float contentHeight = content->rect().height;
  if (contentHeight <= 0) co_return;  // nothing to scroll through
  const float y = target->transform().localPosition().y;
  const float h = target->rect().height;
  // Content height 1000, target height 100, y -450 and offset 0 give 1 - 400 / 1000 = 0.6.
  const float goal = std::clamp(1 - (-0.5f * h - y - offset) / contentHeight, 0.0f, 1.0f);
  eng::Ref<eng::ScrollRect> view = _scrollRect;
  eng::Tweens::To([view] { return view ? view->verticalNormalizedPosition() : 0.0f; },
                  [view](float v) {
                    if (view) view->SetVerticalNormalizedPosition(v);
                  },
                  goal, time)
      .SetEase(ease)
      .SetTarget(view.Get());
}

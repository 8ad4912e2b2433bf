#pragma once
// Scrolls its scroll view to show a child of the content, tweened.
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class ScrollRectHelpers : public eng::Component {
  ENG_TYPE(ScrollRectHelpers, eng::Component)

  // The scrolled content's rectangle.
  eng::Ref<eng::RectTransform> content;
  void Fields(eng::FieldVisitor& v) { v("content", content); }

  // Takes the scroll view on the same object.
  void OnStart() override;

  // Kills the view's tweens, lays the UI out and, a frame later (when the target still exists),
  // tweens the vertical normalised position over `time` seconds to
  // 1 - (-0.5 * target height - target local y - offset) / content height, clamped to 0..1.
  void ScrollTo(eng::RectTransform* target, float offset, float time, eng::Ease ease);
  // Kills every tween running on the scroll view.
  void KillScroll();

 private:
  eng::Routine ScrollRoutine(eng::Ref<eng::RectTransform> target, float offset, float time, eng::Ease ease);
  eng::Ref<eng::ScrollRect> _scrollRect;
};

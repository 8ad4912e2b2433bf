/*
 * Works in world positions: the scroller's own position is the mark, and SnapTo shifts the content
 * by the distance between an element and that mark. A drag sets _scrolling, and its end picks an
 * element through SnapIndexFor, stops the view and starts the tween. SnapTo can also be called
 * directly, as a page button does.
 */
#include "game/ui/pagers/SnapScroll.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

void SnapScroll::OnStart() {
  if (!centerOuterElements || !content) return;
  // Brings the layout up to date, so that the parent's width read below is the current one.
  eng::Canvas::ForceUpdateCanvases();
  eng::Transform* parent = content->transform().parent();
  auto* parentRect = parent ? parent->gameObject().GetComponent<eng::RectTransform>() : nullptr;
  if (!parentRect) return;
  const float width = parentRect->rect().width;
  std::ostringstream line;
  line << "WIDTH IS " << width;
  eng::Debug::Log(line.str());
  if (!(width >= 0 && width <= 1e6f)) return;  // a broken layout: no padding rather than a wild one
  if (auto* group = content->gameObject().GetComponent<eng::LayoutGroup>()) {
    const int half = static_cast<int>(width * 0.5f);
    group->padding.left = half;
    group->padding.right = half;
    group->MarkLayoutForRebuild();
  }
}

void SnapScroll::OnDrag(eng::PointerEventData&) {
  _scrolling = true;
}

int SnapScroll::GetClosestByKey() const {
  const eng::Vec2 here = transform().position2();
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < snapElements.size(); ++i) {
    const eng::RectTransform* element = snapElements[i].Get();
    if (!element) continue;
    const float d = (element->transform().position2() - here).length();
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int SnapScroll::SnapIndexFor(float horizontalVelocity) const {
  int i = GetClosestByKey();
  if (i < 0) return -1;
  // With 2 closest and the threshold at 200, a velocity of 350 gives 1, -350 gives 3 and 150 stays
  // at 2.
  if (std::fabs(horizontalVelocity) > velocityThreshold) i += horizontalVelocity > 0 ? -1 : 1;
  const int last = static_cast<int>(snapElements.size()) - 1;
  i = std::clamp(i, 0, last);
  // A destroyed neighbour: stay on the closest one.
  return snapElements[static_cast<size_t>(i)] ? i : GetClosestByKey();
}

void SnapScroll::OnEndDrag(eng::PointerEventData&) {
  // Read before StopMovement, which clears the velocity.
  const float velocity = scrollRect ? scrollRect->velocity().x : 0.0f;
  const int i = SnapIndexFor(velocity);
  if (scrollRect) scrollRect->StopMovement();
  if (i >= 0) SnapTo(snapElements[static_cast<size_t>(i)].Get());
  _scrolling = false;
}

void SnapScroll::SnapTo(eng::RectTransform* element) {
  if (!element || !content) return;
  // The element comes to the scroller's own x (the middle of the view for a centred scroller).
  const eng::Vec2 at = content->transform().position2();
  // Content at 100, element at 340 and scroller at 200 give 100 - 140 = -40; the element moves by
  // the same -140 and lands on 200.
  const float x = at.x - (element->transform().position2().x - transform().position2().x);
  // An unfinished snap would keep pulling the content towards its old target.
  _snap.Kill();
  _snap = eng::Tweens::Move(content->gameObject(), {x, at.y}, SNAP_TIME).SetEase(eng::Ease::OutExpo);
}

/*
 * Places a rectangle relative to its parent's and keeps the Transform's local position in step.
 * Sizes are not stored: size() and rect() work them out on demand, walking up through the parents.
 * Setters first take in moves made directly on the Transform (PullTransform), then change a field,
 * then call SyncTree, which rewrites this position and those of the rectangles below.
 * _writtenLocal remembers the last position written, which is how an outside move is noticed.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"

namespace eng {

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  // The pivot is the local origin: size 100 by 40 with pivot (0.5, 0) spans x -50 to 50 and y 0 to
  // 40.
  return {-s.x * _pivot.x, -s.y * _pivot.y, s.x, s.y};
}

Vec2 RectTransform::size() const {
  Vec2 parentSize{};
  if (RectTransform* p = parentRect()) {
    Rect pr = p->rect();
    parentSize = {pr.width, pr.height};
  }
  // Without a parent rectangle the anchors add nothing and the size is sizeDelta alone.
  return Vec2::Scale(_anchorMax - _anchorMin, parentSize) + _sizeDelta;
}

Vec2 RectTransform::anchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Rect pr = p->rect();
  Vec2 pmin{pr.x, pr.y}, psize{pr.width, pr.height};
  Vec2 amin = pmin + Vec2::Scale(_anchorMin, psize);
  Vec2 amax = pmin + Vec2::Scale(_anchorMax, psize);
  // The reference lies between the anchors at the pivot's fraction: anchors 0 and 1 with pivot 0.5
  // give the parent's middle.
  return amin + Vec2::Scale(amax - amin, _pivot);
}

void RectTransform::PullTransform() const {
  // Before the first sync there is no written position to compare with.
  if (!_synced) return;
  Vec2 local = transform().localPosition().xy();
  if (local != _writtenLocal) {
    // Only the difference is taken over: written (10, 20) and found (15, 20) adds (5, 0) to the
    // anchored position.
    _anchoredPosition += local - _writtenLocal;
    _writtenLocal = local;
  }
}

Vec2 RectTransform::anchoredPosition() const {
  PullTransform();
  return _anchoredPosition;
}

void RectTransform::SyncSelf() {
  PullTransform();
  Vec2 local = anchorReference() + _anchoredPosition;
  Transform& t = transform();
  if (!_synced || t.localPosition().xy() != local) t.SetLocalPosition(Vec3(local, t.localPosition().z));
  _writtenLocal = local;
  _synced = true;
}

void RectTransform::SyncTree() {
  SyncSelf();
  for (Transform* child : transform().children())
    if (RectTransform* rt = child->gameObject().GetComponent<RectTransform>()) rt->SyncTree();
}

void RectTransform::OnCreate() {
  // The authored (or cloned) anchored position is the truth: the Transform follows it.
  _synced = false;
  // With _synced off, PullTransform does nothing, so the Transform's present position is not
  // mistaken for a move.
  SyncTree();
}

void RectTransform::SetAnchorMin(Vec2 v) {
  PullTransform();
  _anchorMin = v;
  SyncTree();
}
void RectTransform::SetAnchorMax(Vec2 v) {
  PullTransform();
  _anchorMax = v;
  SyncTree();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  PullTransform();
  _anchorMin = min;
  _anchorMax = max;
  SyncTree();
}
void RectTransform::SetPivot(Vec2 v) {
  PullTransform();
  _pivot = v;
  SyncTree();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
  // Pulling must come before the assignment; otherwise SyncSelf would add an earlier outside move
  // to the new value.
  PullTransform();
  _anchoredPosition = v;
  SyncTree();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  PullTransform();
  _sizeDelta = v;
  SyncTree();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float s) {
  Vec2 parentSize{};
  if (RectTransform* p = parentRect()) parentSize = {p->rect().width, p->rect().height};
  // Solves size() for sizeDelta: a parent 400 wide, anchors 0 to 0.5 and a wanted width of 250
  // give 250 - 200 = 50.
  Vec2 d = _sizeDelta;
  if (axis == RectAxis::Horizontal)
    d.x = s - parentSize.x * (_anchorMax.x - _anchorMin.x);
  else
    d.y = s - parentSize.y * (_anchorMax.y - _anchorMin.y);
  SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float s) {
  PullTransform();
  bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
  bool far = edge == RectEdge::Right || edge == RectEdge::Top;  // measured from the max side
  float anchor = far ? 1.0f : 0.0f;
  if (horizontal) {
    _anchorMin.x = _anchorMax.x = anchor;
    _sizeDelta.x = s;
    // The position is that of the pivot, measured from the chosen edge. Inset 10, size 100 and
    // pivot 0.5 give 60 from the left edge, or -60 from the right one.
    _anchoredPosition.x = far ? -inset - s * (1 - _pivot.x) : inset + s * _pivot.x;
  } else {
    _anchorMin.y = _anchorMax.y = anchor;
    _sizeDelta.y = s;
    _anchoredPosition.y = far ? -inset - s * (1 - _pivot.y) : inset + s * _pivot.y;
  }
  SyncTree();
}

void RectTransform::GetLocalCorners(Vec2 c[4]) const {
  Rect r = rect();
  c[0] = {r.x, r.y};
  c[1] = {r.x, r.yMax()};
  c[2] = {r.xMax(), r.yMax()};
  c[3] = {r.xMax(), r.y};
}

void RectTransform::GetWorldCorners(Vec2 c[4]) const {
  GetLocalCorners(c);
  for (int i = 0; i < 4; ++i) c[i] = transform().TransformPoint(c[i]);
}

// The upright box around the four corners, so a rotated rectangle gets a box larger than itself.
Rect RectTransform::worldRect() const {
  Vec2 c[4];
  GetWorldCorners(c);
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::Fields(FieldVisitor& v) {
  // Pulled first, so the visitor meets an anchored position that includes moves made on the
  // Transform.
  PullTransform();
  v("anchorMin", _anchorMin);
  v("anchorMax", _anchorMax);
  v("pivot", _pivot);
  v("anchoredPosition", _anchoredPosition);
  v("sizeDelta", _sizeDelta);
}

}  // namespace eng

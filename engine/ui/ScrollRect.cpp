/*
 * Moves the content rectangle over its viewport in answer to drags, leftover velocity and calls
 * from code. Edges are compared in the viewport's local space: viewBounds and contentBounds feed
 * CalculateOffset, which returns the correction that closes a gap between content and view. The
 * drag handlers place the content from where the drag began, and OnAfterFrame turns that motion
 * into a velocity, then spends it on inertia once the drag ends. _prevPosition links these paths:
 * it is the position already accounted for, both for velocity and for onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
float& At(Vec2& v, int a) {
  return a == 0 ? v.x : v.y;
}
float At(const Vec2& v, int a) {
  return a == 0 ? v.x : v.y;
}

// A critically damped spring towards target (the standard smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // True when the step passed the target from either side. The difference below is then zero, so
  // the spring stops dead instead of swinging back.
  if ((target - current > 0.0f) == (out > target)) {  // never overshoot
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

// Distance shown past the edge for a given pull. It grows ever more slowly and stays below
// viewSize: a pull of 100 in a view of 100 gives (1 - 1/1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float sign = overStretching < 0 ? -1.0f : 1.0f;
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
  RectTransform* v = viewRect();
  if (!v) return {};
  Rect r = v->rect();
  return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
  RectTransform* v = viewRect();
  RectTransform* c = content.Get();
  if (!v || !c) return {};
  Vec2 corners[4];
  c->GetWorldCorners(corners);
  // Starts inside out, so the first corner replaces both ends.
  Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
           {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (Vec2 w : corners) {
    Vec2 p = v->transform().InverseTransformPoint(w);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // Content smaller than the view is treated as view-sized around its pivot, so it rests inside.
  Bounds view = viewBounds();
  Vec2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    // With a view of 0..100 and content at 40..100 whose pivot is 1, excess is 40: min drops to 0
    // and max stays, so the content rests against the top.
    float excess = At(view.size(), a) - At(b.size(), a);
    if (excess > 0) {
      At(b.min, a) -= excess * At(pivot, a);
      At(b.max, a) += excess * (1 - At(pivot, a));
    }
  }
  return b;
}

// Tries out a move by delta without making it and returns what must be added to close the gap.
// With a view of 0..100, content that would land at 10..210 gives -10. A switched-off axis gives
// 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == ScrollMovement::Unrestricted) return offset;
  Bounds view = viewBounds(), c = contentBounds();
  c.min += delta;
  c.max += delta;
  for (int a = 0; a < 2; ++a) {
    if (a == 0 ? !horizontal : !vertical) continue;
    if (At(c.min, a) > At(view.min, a))
      At(offset, a) = At(view.min, a) - At(c.min, a);
    else if (At(c.max, a) < At(view.max, a))
      At(offset, a) = At(view.max, a) - At(c.max, a);
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vec2 cur = c->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) c->SetAnchoredPosition(p);
}

float ScrollRect::horizontalNormalizedPosition() const {
  Bounds view = viewBounds(), c = contentBounds();
  float hidden = c.size().x - view.size().x;
  // Nothing is hidden, so there is no range to divide by; only the side the content is displaced
  // to is told.
  if (hidden <= 0) return view.min.x > c.min.x ? 1.0f : 0.0f;
  // A view of 0..100 over content at -50..250 hides 200 units and gives 50 / 200 = 0.25.
  return (view.min.x - c.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
  Bounds view = viewBounds(), c = contentBounds();
  float hidden = c.size().y - view.size().y;
  if (hidden <= 0) return view.min.y > c.min.y ? 1.0f : 0.0f;
  return (view.min.y - c.min.y) / hidden;
}

// Can raise onValueChanged twice, the first time with only the horizontal part applied.
void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalizedPositionAxis(0, p.x);
  SetNormalizedPositionAxis(1, p.y);
}

void ScrollRect::SetNormalizedPositionAxis(int a, float value) {
  RectTransform* c = content.Get();
  if (!c || std::isnan(value)) return;
  Bounds view = viewBounds(), b = contentBounds();
  float hidden = At(b.size(), a) - At(view.size(), a);
  float wantedMin = At(view.min, a) - value * hidden;
  float delta = wantedMin - At(b.min, a);
  // Writing back the current position moves nothing and raises no event.
  if (std::fabs(delta) <= 0.001f) return;
  Vec2 pos = c->anchoredPosition();
  At(pos, a) += delta;
  c->SetAnchoredPosition(pos);  // both axes may be set from code, scroll flags or not
  // Must precede the event: OnAfterFrame would otherwise see this jump as new motion, raise the
  // event again and, during a drag, count it as velocity.
  _prevPosition = c->anchoredPosition();
  onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::PointerInView(const PointerEventData& e, Vec2& local) const {
  RectTransform* v = viewRect();
  if (!v) return false;
  Vec2 world = e.position;
  if (Canvas* canvas = v->gameObject().GetComponentInParent<Canvas>())
    if (EventSystem* es = EventSystem::TryCurrent())
      world = es->ToCanvasWorld(e.position, *canvas->rootCanvas());
  local = v->transform().InverseTransformPoint(world);
  return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  // A press stops a coasting view even if no drag follows.
  _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content) return;
  Vec2 local;
  if (!PointerInView(e, local)) return;
  _pointerStart = local;
  _contentStart = content->anchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!_dragging || !content) return;
  Vec2 local;
  if (!PointerInView(e, local)) return;
  // Measured from the start of the drag, not from the last event, so the rubber-band correction
  // never accumulates.
  Vec2 pos = _contentStart + (local - _pointerStart);
  Vec2 offset = CalculateOffset(pos - content->anchoredPosition());
  // This puts the content exactly at the edge. Elastic then lets part of the pull back out: 100
  // too far in a view of 100 shows about 35.5 past the edge.
  pos += offset;
  if (movementType == ScrollMovement::Elastic) {
    Bounds view = viewBounds();
    for (int a = 0; a < 2; ++a)
      if (At(offset, a) != 0) At(pos, a) -= RubberDelta(At(offset, a), At(view.size(), a));
  }
  SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  _dragging = false;
}

void ScrollRect::OnDisable() {
  _dragging = false;
  _velocity = {};
}

void ScrollRect::OnAfterFrame() {
  RectTransform* c = content.Get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  // A zero dt is skipped here and below, where it would be a divisor.
  if (!_dragging && dt > 0 && (offset != Vec2{} || _velocity != Vec2{})) {
    Vec2 pos = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == ScrollMovement::Elastic && At(offset, a) != 0) {
        float speed = At(_velocity, a);
        At(pos, a) = SmoothDamp(At(pos, a), At(pos, a) + At(offset, a), speed, elasticity, dt);
        // Dropping the last slow remainder lets the velocity reach exactly zero, which the
        // condition above tests.
        At(_velocity, a) = std::fabs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        // The power makes the decay independent of frame rate: at 0.135, two half-second steps of
        // about 0.367 multiply to the same 0.135 as one full second.
        At(_velocity, a) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(_velocity, a)) < 1) At(_velocity, a) = 0;
        At(pos, a) += At(_velocity, a) * dt;
      } else {
        At(_velocity, a) = 0;
      }
    }
    if (movementType == ScrollMovement::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
    SetContentPosition(pos);
  }
  Vec2 now = c->anchoredPosition();
  // Without _hasPrev the first frame would read the distance from the origin as speed.
  if (_dragging && inertia && dt > 0 && _hasPrev) {
    Vec2 fresh = (now - _prevPosition) / dt;
    // Smooths over recent frames: dt 0.02 gives the new speed a weight of 0.2. Holding still
    // before release therefore bleeds the velocity away.
    _velocity = Vec2::Lerp(_velocity, fresh, std::min(1.0f, dt * 10));
  }
  if (_hasPrev && now != _prevPosition) onValueChanged.Invoke(normalizedPosition());
  _prevPosition = now;
  _hasPrev = true;
}

void ScrollRect::Fields(FieldVisitor& v) {
  v("content", content);
  v("viewport", viewport);
  v("horizontal", horizontal);
  v("vertical", vertical);
  v("movementType", movementType);
  v("elasticity", elasticity);
  v("inertia", inertia);
  v("decelerationRate", decelerationRate);
}

}  // namespace eng

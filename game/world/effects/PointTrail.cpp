/*
 * Simulates a rope of points behind the object. OnAfterFrame grows the list, pulls it taut from
 * head to tail and draws it, while LateUpdateWithPause moves the same points toward a hanging
 * shape.
 */
#include "game/world/effects/PointTrail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

int PointTrail::maxPoints() const {
  // Written as negated tests so that NaN is refused too. A length of 1 with a precision of 0.25
  // gives 4 links; the cap keeps the cast to int in range.
  if (!(_precision > 0) || !(length > 0)) return 0;
  return static_cast<int>(std::min(std::floor(length / _precision), 100000.0f));
}

void PointTrail::OnStart() {
  Pauseable::OnStart();
  Clear();
}

void PointTrail::Clear() {
  _lastAddPos = transform().position2();
  _positions.assign(1, _lastAddPos);
}

void PointTrail::OnAfterFrame() {
  Pauseable::OnAfterFrame();
  if (_positions.empty()) Clear();
  // Grow.
  const eng::Vec2 last = _positions.back();
  // The new link starts on top of the last one; later pulls draw them apart.
  if (eng::Vec2::Distance(last, _lastAddPos) >= _precision && static_cast<int>(_positions.size()) < maxPoints()) {
    _positions.push_back(last);
    _lastAddPos = last;
  }
  // Pull.
  const eng::Vec2 head = transform().position2();
  eng::Vec2 anchor = head;
  for (eng::Vec2& p : _positions) {
    const eng::Vec2 d = p - anchor;
    const float distance = d.length();
    // A point 0.3 from its anchor with a precision of 0.1 is brought to a third of that distance.
    // The corrected point then anchors the next, so the order from the head matters.
    if (distance > _precision) p = anchor + d * (_precision / distance);
    anchor = p;
  }
  // Draw.
  if (eng::LineRenderer* line = _line.Get()) {
    // One position more than there are links, since the head takes index 0.
    line->SetPositionCount(static_cast<int>(_positions.size()) + 1);
    line->SetPosition(0, head);
    for (size_t i = 0; i < _positions.size(); ++i) line->SetPosition(static_cast<int>(i) + 1, _positions[i]);
  }
}

void PointTrail::LateUpdateWithPause() {
  if (!useGravity) return;
  const eng::Vec2 head = transform().position2();
  const float step = 2 * deltaTime;
  for (size_t i = 0; i < _positions.size(); ++i) {
    eng::Vec2& p = _positions[i];
    // Link i hangs i + 1 precisions below the head and 5% closer to it sideways. It moves there at
    // 2 units per second and lands exactly when the rest is within one step.
    const eng::Vec2 target{head.x + 0.95f * (p.x - head.x), head.y - static_cast<float>(i + 1) * _precision};
    const eng::Vec2 d = target - p;
    const float distance = d.length();
    p = distance <= step || distance <= 0 ? target : p + d * (step / distance);
  }
}

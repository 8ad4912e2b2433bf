/*
 * Fixes the number of points once at the start, then spreads that many between the current
 * positions of both ends after each frame. A joint distance changed later does not resize the
 * line.
 */
#include "game/world/hazards/Rope.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/render/LineRenderer.h"

void Rope::Fields(eng::FieldVisitor& v) {
  v("start", start);
  v("end", end);
  v("joint", joint);
  v("_line", _line);
  v("linear", linear);
}

void Rope::OnStart() {
  if (linear) {
    _count = 2;
  } else {
    const float length = joint ? joint->distance : 0.0f;
    // A distance of 2.6 gives 10.4, rounded to 10 points.
    const float wanted = std::round(length * POINTS_PER_UNIT);
    // NaN and negative distances give no points; huge ones are capped.
    _count = wanted > 0 ? static_cast<int>(std::min(wanted, static_cast<float>(MAX_POINTS))) : 0;
  }
  if (_line) _line->SetPositionCount(_count);
}

void Rope::OnAfterFrame() {
  eng::LineRenderer* line = _line.Get();
  // If the line's point count no longer matches, indexes up to _count might not exist, so nothing
  // is written.
  if (!line || !start || !end || line->positionCount() != _count) return;
  const eng::Vec2 a = start->transform().position2();
  const eng::Vec2 b = end->transform().position2();
  // With one point the division below would be 0 / 0.
  if (_count == 1) {
    line->SetPosition(0, a);
    return;
  }
  for (int i = 0; i < _count; ++i) {
    const float c = static_cast<float>(i) / static_cast<float>(_count - 1);
    // A quarter of the way along, c = 0.25 gives sin(45 degrees), a sag of about 0.71.
    const float sag = SAG * std::sin((1 - std::fabs(1 - 2 * c)) * eng::PI * 0.5f);
    line->SetPosition(i, a + (b - a) * c - eng::Vec2{0, sag});
  }
}

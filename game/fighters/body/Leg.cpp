/*
 * Turns a single step position, set by callers, into a foot placement and an evenly divided line.
 * OnCreate seeds that position and OnStart fixes the point count, both of which UpdateLegGfx then
 * reads.
 */
#include "game/fighters/body/Leg.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

void Leg::Fields(eng::FieldVisitor& v) {
  v("_foot", _foot);
  v("_lineRenderer", _lineRenderer);
  v("_length", _length);
}

void Leg::OnCreate() {
  _stepPos = _foot ? _foot->transform().position2() : Root();
}

void Leg::OnStart() {
  // At least two points, because the drawing divides by the count minus one.
  if (auto* line = _lineRenderer.Get())
    _numberOfPoints = std::max(2, static_cast<int>(line->positions.size()));
}

eng::Vec2 Leg::Root() const {
  return transform().position2();
}

void Leg::OnAfterFrame() {
  UpdateLegGfx();
}

void Leg::UpdateLegGfx() {
  if (eng::GameObject* foot = _foot.Get())
    if (foot->transform().root() == transform().root())
      foot->transform().SetPosition(eng::Vec3{_stepPos.x, _stepPos.y, 0});
  eng::LineRenderer* line = _lineRenderer.Get();
  if (!line) return;
  const eng::Vec2 root = Root();
  const float distance = eng::Vec2::Distance(root, _stepPos);
  // The share of the way to the foot that the leg can cover: length 1 at distance 4 gives 0.25, so
  // the line stops a quarter of the way. A zero distance skips the division.
  const float t = distance > 0 ? _length / distance : 1.0f;
  line->SetEnabled(t > 0);
  const eng::Vec2 end = root + (_stepPos - root) * std::min(t, 1.0f);
  std::vector<eng::Vec2> points(static_cast<size_t>(_numberOfPoints));
  for (int i = 0; i < _numberOfPoints; ++i)
    points[static_cast<size_t>(i)] =
        root + (end - root) * (static_cast<float>(i) / static_cast<float>(_numberOfPoints - 1));
  line->SetPositions(points);
}

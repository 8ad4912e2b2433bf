/*
 * Stores a polyline's points and turns each leg between neighbours into its own quad when the mesh
 * is built. SetPositionCount has to make room before SetPosition can store a point.
 */
#include "engine/ui/UiLine.h"

#include <cmath>

namespace eng {

void UiLine::Fields(FieldVisitor& v) {
  v("positions", positions);
  v("width", width);
}

void UiLine::SetPositionCount(int count) {
  if (count < 0) return;
  positions.resize(static_cast<size_t>(count));
}

void UiLine::SetPosition(int index, Vec2 position) {
  if (index < 0 || static_cast<size_t>(index) >= positions.size()) return;
  positions[static_cast<size_t>(index)] = position;
}

Vec2 UiLine::GetPosition(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= positions.size()) return {};
  return positions[static_cast<size_t>(index)];
}

void UiLine::PopulateMesh(UiMesh& mesh) const {
  mesh.Clear();
  const float half = width * 0.5f;
  // Written as a negation so that a NaN width is refused along with zero and negative ones.
  if (!(half > 0)) return;
  for (size_t i = 1; i < positions.size(); ++i) {
    const Vec2 a = positions[i - 1], b = positions[i];
    const Vec2 d = b - a;
    const float len = d.length();
    if (!(len > 1e-4f)) continue;
    // Each leg is a quad, stretched by half the width at both ends so joints stay closed.
    const Vec2 along = d * (half / len);
    // The leg's direction turned by 90 degrees. With width 6 and a leg from (0,0) to (10,0), along
    // is (3,0) and side is (0,3), so the quad covers x -3..13 and y -3..3.
    const Vec2 side(-along.y, along.x);
    const Vec2 s = a - along, e = b + along;
    mesh.AddQuad({s - side, {0, 0}, _color}, {s + side, {0, 1}, _color}, {e + side, {1, 1}, _color},
                 {e - side, {1, 0}, _color});
  }
}

}  // namespace eng

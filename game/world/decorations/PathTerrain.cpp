/*
 * Holds the path's points and turns them into one polygon on the object's sprite renderer.
 * SetPoint changes only the data, so a caller must run Rebuild after its edits for them to show.
 */
#include "game/world/decorations/PathTerrain.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

eng::Vec2 PathTerrain::GetPoint(int index) const {
  assert(index >= 0 && index < pointCount());
  // The range is tested again because the assert is gone in builds with NDEBUG.
  return index >= 0 && index < pointCount() ? points[static_cast<size_t>(index)] : eng::Vec2{};
}

void PathTerrain::SetPoint(int index, eng::Vec2 point) {
  assert(index >= 0 && index < pointCount());
  if (index >= 0 && index < pointCount()) points[static_cast<size_t>(index)] = point;
}

void PathTerrain::Rebuild() {
  auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!sprite) return;
  if (points.size() < 3 || fillMode == TerrainFillMode::None) {
    // Fewer than three points enclose no area; clearing removes the polygon of an earlier Rebuild.
    sprite->shapes.clear();
    return;
  }
  eng::VectorShape shape;
  shape.kind = eng::ShapeKind::Polygon;
  shape.points = points;
  shape.fill = fillMode == TerrainFillMode::Closed;
  shape.fillColor = fillColor;
  shape.outlineWidth = edgeWidth;
  shape.outlineColor = edgeColor;
  sprite->SetShape(shape);
}

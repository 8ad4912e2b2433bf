#pragma once
// Ground drawn along a path of points given relative to its object: the editable points, the final
// point list the drawing uses (the editable points as they are: no smoothing), a fill mode and the
// colour of its fill. Rebuild draws the path again, as a filled polygon on the object's sprite
// renderer; an inverted fill (ground around a hole) is drawn as the polygon's outline only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

enum class TerrainFillMode { Closed, InvertedClosed, None };
ENG_ENUM(TerrainFillMode, {"Closed", 0}, {"InvertedClosed", 1}, {"None", 2})
class PathTerrain : public eng::Component {
  ENG_TYPE(PathTerrain, eng::Component)

  std::vector<eng::Vec2> points;
  TerrainFillMode fillMode = TerrainFillMode::Closed;
  eng::Color fillColor = eng::Color::White();
  eng::Color edgeColor = eng::Color::Black();
  float edgeWidth = 0.1f;

  void Fields(eng::FieldVisitor& v) {
    v("points", points);
    v("fillMode", fillMode);
    v("fillColor", fillColor);
    v("edgeColor", edgeColor);
    v("edgeWidth", edgeWidth);
  }

  void OnCreate() override { Rebuild(); }

  int pointCount() const { return static_cast<int>(points.size()); }
  // Out of range: the origin / nothing (asserts in debug builds).
  eng::Vec2 GetPoint(int index) const;
  void SetPoint(int index, eng::Vec2 point);
  const std::vector<eng::Vec2>& finalPoints() const { return points; }
  bool hasPath() const { return !points.empty(); }

  void Rebuild();
};


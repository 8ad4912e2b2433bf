#pragma once
// Shapes drawn from geometry instead of an image: circles, ellipses, polygons and rounded boxes,
// filled with a colour or a linear gradient, with an optional outline. All sizes are in local units
// around the origin, before the transform.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/DrawList.h"
#include "engine/render/Transform2D.h"

namespace eng {

enum class ShapeKind { Circle, Ellipse, Polygon, RoundedBox };

struct ShapeGradient {
  bool enabled = false;
  Color start = Color::White();
  Color end = Color::Black();
  float angle = 90;  // degrees: the direction from start to end (90: bottom to top)

  bool operator==(const ShapeGradient&) const = default;
  void Fields(FieldVisitor& v) {
    v("enabled", enabled);
    v("start", start);
    v("end", end);
    v("angle", angle);
  }
};

struct VectorShape {
  ShapeKind kind = ShapeKind::Circle;
  float radius = 0.5f;        // Circle
  Vec2 size{1, 1};            // Ellipse and RoundedBox: full width and height
  float cornerRadius = 0.1f;  // RoundedBox; clamped to half the shorter side
  std::vector<Vec2> points;   // Polygon: a simple polygon, either winding (concave is fine)
  bool fill = true;
  Color fillColor = Color::White();
  ShapeGradient gradient;  // replaces fillColor when enabled
  float outlineWidth = 0;  // centred on the border; 0 draws no outline
  Color outlineColor = Color::Black();
  int segments = 0;  // vertices on a full curve; 0 picks 48 (12 per rounded corner)

  bool operator==(const VectorShape&) const = default;
  void Fields(FieldVisitor& v) {
    v("kind", kind);
    v("radius", radius);
    v("size", size);
    v("cornerRadius", cornerRadius);
    v("points", points);
    v("fill", fill);
    v("fillColor", fillColor);
    v("gradient", gradient);
    v("outlineWidth", outlineWidth);
    v("outlineColor", outlineColor);
    v("segments", segments);
  }
};

// The border in local units, counter-clockwise or as given for a polygon, first point not repeated.
std::vector<Vec2> ShapeOutline(const VectorShape& shape);

// Appends the fill and then the outline (so the outline draws on top), each multiplied by tint.
// A flip mirrors the shape about its local axis before the transform. A polygon with fewer than
// three points or a shape with no area draws nothing.
void DrawVectorShape(DrawList& list, const DrawOrder& order, const VectorShape& shape,
                     const Transform2D& transform, Color tint = Color::White(), bool flipX = false,
                     bool flipY = false);

// Triangle indices (three per triangle) filling a simple polygon by ear clipping; empty when the
// polygon is degenerate.
std::vector<int> TriangulatePolygon(const std::vector<Vec2>& polygon);

}  // namespace eng

ENG_ENUM(eng::ShapeKind, {"Circle", 0}, {"Ellipse", 1}, {"Polygon", 2}, {"RoundedBox", 3})

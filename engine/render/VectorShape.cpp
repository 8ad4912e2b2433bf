/*
 * Builds a shape's border as local points, fills it with triangles and strokes it. DrawVectorShape
 * takes the border from ShapeOutline and uses it twice: its points become the fill's vertices, and
 * the same points go to DrawLine for the outline. Polygons may be concave and go through
 * TriangulatePolygon, while the other kinds are convex and get a simple fan. Triangle indices
 * refer to positions in the border, so vertices must be added in that same order.
 */
#include "engine/render/VectorShape.h"

#include <algorithm>
#include <cmath>

#include "engine/render/LineStyle.h"

namespace eng {
namespace {

// Starts on the positive x axis and turns towards positive y. The last point stops one step short
// of the first, so the loop has no duplicate.
std::vector<Vec2> EllipsePoints(Vec2 radii, int segments) {
  std::vector<Vec2> pts;
  pts.reserve(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    float a = 2 * PI * static_cast<float>(i) / static_cast<float>(segments);
    pts.push_back({std::cos(a) * radii.x, std::sin(a) * radii.y});
  }
  return pts;
}

// Shoelace sum: positive when the points run counter-clockwise, negative when clockwise. The
// modulo joins the last point to the first.
float SignedArea(const std::vector<Vec2>& p) {
  float area = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) area += Vec2::Cross(p[i], p[(i + 1) % n]);
  return area * 0.5f;
}

// Needs a, b, c counter-clockwise. A point on an edge counts as inside, so a corner touched by
// another vertex is not clipped.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b), d3 = Vec2::Cross(a - c, p - c);
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

}  // namespace

std::vector<Vec2> ShapeOutline(const VectorShape& shape) {
  switch (shape.kind) {
    case ShapeKind::Circle:
      return EllipsePoints({shape.radius, shape.radius}, shape.segments > 2 ? shape.segments : 48);
    case ShapeKind::Ellipse:
      return EllipsePoints(shape.size * 0.5f, shape.segments > 2 ? shape.segments : 48);
    case ShapeKind::Polygon:
      return shape.points;
    case ShapeKind::RoundedBox: {
      Vec2 half = shape.size * 0.5f;
      // The absolute values keep the upper bound from going below zero for a negative size, which
      // std::clamp does not allow. A 1 by 0.2 box with radius 0.3 gets r = 0.1.
      float r = std::clamp(shape.cornerRadius, 0.0f, std::min(std::fabs(half.x), std::fabs(half.y)));
      int perCorner = shape.segments > 3 ? shape.segments / 4 : 12;
      if (r <= 0) return {{half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}};
      std::vector<Vec2> pts;
      const Vec2 centres[4] = {{half.x - r, half.y - r},
                               {-half.x + r, half.y - r},
                               {-half.x + r, -half.y + r},
                               {half.x - r, -half.y + r}};
      for (int corner = 0; corner < 4; ++corner) {
        // Both ends of each quarter arc are emitted, and the gaps between arcs become the straight
        // sides. With segments = 20, perCorner is 5, giving 6 points a corner and 24 in all.
        for (int i = 0; i <= perCorner; ++i) {
          float a = (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(perCorner)) *
                    PI * 0.5f;
          pts.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * r);
        }
      }
      return pts;
    }
  }
  return {};
}

std::vector<int> TriangulatePolygon(const std::vector<Vec2>& polygon) {
  const size_t n = polygon.size();
  std::vector<int> out;
  if (n < 3) return out;
  float area = SignedArea(polygon);
  if (std::fabs(area) < 1e-12f) return out;
  // Work counter-clockwise; remember original indices.
  std::vector<int> ring(n);
  // A clockwise polygon is walked backwards, so the convexity and inside tests below can assume
  // one winding.
  for (size_t i = 0; i < n; ++i) ring[i] = static_cast<int>(area > 0 ? i : n - 1 - i);
  out.reserve((n - 2) * 3);
  size_t guard = 0;
  while (ring.size() > 3 && guard < n * n) {
    ++guard;
    bool clipped = false;
    for (size_t i = 0; i < ring.size(); ++i) {
      int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
      Vec2 a = polygon[static_cast<size_t>(ia)], b = polygon[static_cast<size_t>(ib)],
           c = polygon[static_cast<size_t>(ic)];
      // Zero means collinear: such a corner is passed over too, since clipping it would add a
      // triangle without area.
      if (Vec2::Cross(b - a, c - b) <= 0) continue;  // reflex corner
      bool empty = true;
      for (int other : ring) {
        if (other == ia || other == ib || other == ic) continue;
        if (InTriangle(polygon[static_cast<size_t>(other)], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // self-intersecting input: keep what was clipped
  }
  if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

void DrawVectorShape(DrawList& list, const DrawOrder& order, const VectorShape& shape,
                     const Transform2D& transform, Color tint, bool flipX, bool flipY) {
  std::vector<Vec2> outline = ShapeOutline(shape);
  if (outline.size() < 3) return;
  Transform2D t = transform;
  if (flipX) t.scale.x = -t.scale.x;
  if (flipY) t.scale.y = -t.scale.y;

  if (shape.fill) {
    std::vector<int> triangles;
    if (shape.kind == ShapeKind::Polygon) {
      triangles = TriangulatePolygon(outline);
    } else {  // convex: a fan from the first border point
      for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
        triangles.insert(triangles.end(), {0, i, i + 1});
    }
    if (!triangles.empty()) {
      Vec2 dir = Vec2{1, 0}.Rotated(shape.gradient.angle);
      float lo = 0, hi = 0;
      // Finds the shape's extent along the gradient direction, in local space. For a circle of
      // radius 0.5 it is -0.5 to 0.5, so a point at 0.25 gets f = 0.75.
      for (size_t i = 0; i < outline.size(); ++i) {
        float d = Vec2::Dot(outline[i], dir);
        lo = i == 0 ? d : std::min(lo, d);
        hi = i == 0 ? d : std::max(hi, d);
      }
      Affine2D toWorld = t.ToAffine();
      list.BeginItem(order);
      for (Vec2 p : outline) {
        Color c = shape.fillColor;
        if (shape.gradient.enabled) {
          // A zero extent takes the start colour instead of dividing by zero.
          float f = hi > lo ? (Vec2::Dot(p, dir) - lo) / (hi - lo) : 0.0f;
          c = Color::Lerp(shape.gradient.start, shape.gradient.end, f);
        }
        list.AddVertex(toWorld.Apply(p), Color32::From(c * tint));
      }
      for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        list.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
    }
  }
  if (shape.outlineWidth > 0) {
    LineStyle style;
    style.startWidth = style.endWidth = shape.outlineWidth;
    style.startColor = style.endColor = shape.outlineColor * tint;
    style.loop = true;
    DrawLine(list, order, outline, style, t);
  }
}

}  // namespace eng

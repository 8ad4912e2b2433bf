/*
 * Builds and reshapes indexed triangle lists: it adds quads and whole vector pictures, cuts
 * triangles to a rectangle and works out repeat grids. Indices refer to vertices of the same mesh,
 * so a step that joins meshes has to shift them. Tiling combines several parts: TileGrid sizes the
 * cells, the caller fills a scratch mesh cell by cell, ClipTo trims the overhang and Append adds
 * the rest to the target.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace eng {

uint32_t UiMesh::AddVertex(const UiVertex& v) {
  vertices.push_back(v);
  return static_cast<uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
}

// The two triangles share the a-c diagonal and turn the same way. The corners must follow the
// border in order, or the halves would overlap.
void UiMesh::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
  uint32_t i = AddVertex(a);
  AddVertex(b);
  AddVertex(c);
  AddVertex(d);
  AddTriangle(i, i + 1, i + 2);
  AddTriangle(i + 2, i + 3, i);
}

float UiMesh::area() const {
  float area = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
        indices[i + 2] >= vertices.size())
      continue;
    Vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
         c = vertices[indices[i + 2]].position;
    // Half the cross product of two sides: (4,0) and (0,3) give 12 * 0.5 = 6. The absolute value
    // makes the winding irrelevant, and overlapping triangles count twice.
    area += std::fabs(Vec2::Cross(b - a, c - a)) * 0.5f;
  }
  return area;
}

namespace {
UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
  return {Vec2::Lerp(a.position, b.position, t), Vec2::Lerp(a.uv, b.uv, t), Color::Lerp(a.color, b.color, t)};
}

// Cuts a convex polygon by one edge of the rectangle: keeps the side where inside(v) >= 0.
template <class Side>
void CutBy(std::vector<UiVertex>& poly, Side inside) {
  if (poly.empty()) return;
  std::vector<UiVertex> out;
  // Cutting a convex polygon with a straight line adds at most one corner.
  out.reserve(poly.size() + 1);
  for (size_t i = 0; i < poly.size(); ++i) {
    const UiVertex& a = poly[i];
    const UiVertex& b = poly[(i + 1) % poly.size()];
    const float da = inside(a.position), db = inside(b.position);
    if (da >= 0) out.push_back(a);
    // The side changes between a and b, so the crossing point is added: distances 3 and -1 give t
    // = 3 / 4. The two lie on different sides of zero, so the divisor is not zero.
    if ((da >= 0) != (db >= 0)) out.push_back(Between(a, b, da / (da - db)));
  }
  poly.swap(out);
}
}  // namespace

// The result grows in a fresh mesh that replaces this one at the end, so vertices outside the
// rectangle disappear instead of staying behind unused.
void UiMesh::ClipTo(const Rect& r) {
  UiMesh out;
  if (r.width > 0 && r.height > 0) {
    std::vector<UiVertex> poly;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
      if (indices[t] >= vertices.size() || indices[t + 1] >= vertices.size() || indices[t + 2] >= vertices.size())
        continue;
      poly = {vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]};
      CutBy(poly, [&](Vec2 p) { return p.x - r.x; });
      CutBy(poly, [&](Vec2 p) { return r.xMax() - p.x; });
      CutBy(poly, [&](Vec2 p) { return p.y - r.y; });
      CutBy(poly, [&](Vec2 p) { return r.yMax() - p.y; });
      if (poly.size() < 3) continue;
      const uint32_t first = out.AddVertex(poly[0]);
      for (size_t k = 1; k < poly.size(); ++k) out.AddVertex(poly[k]);
      // The cut polygon is still convex, so a fan covers it: five corners give 0-1-2, 0-2-3 and
      // 0-3-4. Four cuts can turn a triangle into at most seven corners.
      for (uint32_t k = 1; k + 1 < poly.size(); ++k) out.AddTriangle(first, first + k, first + k + 1);
    }
  }
  *this = std::move(out);
}

void UiMesh::Append(const UiMesh& other) {
  // Taken before the insert, while it is still the index of the first appended vertex: after 4
  // existing vertices, the other mesh's 0, 1, 2 become 4, 5, 6.
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (uint32_t i : other.indices) indices.push_back(base + i);
}

void UiMesh::TileGrid(const Rect& r, Vec2 tiling, Vec2 offset, Vec2& size, Vec2& start, int& columns, int& rows) {
  // Set before the checks, so a refused rectangle makes the caller's loops run zero times; size
  // and start are then left untouched.
  columns = rows = 0;
  if (!(r.width > 0) || !(r.height > 0)) return;
  if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) return;
  auto repeats = [](float v) { return std::isfinite(v) ? std::clamp(v, 1.0f / 64, 64.0f) : 1.0f; };
  // Keeps the result from 0 up to 1 for negative offsets too: -0.25 becomes 0.75.
  auto shift = [](float v) { return std::isfinite(v) ? v - std::floor(v) : 0.0f; };
  const float tx = repeats(tiling.x), ty = repeats(tiling.y);
  size = {r.width / tx, r.height / ty};
  // Moving the texture by +offset moves its picture the other way across the rectangle.
  start = {r.x - shift(offset.x) * size.x, r.y - shift(offset.y) * size.y};
  // A shifted grid needs an extra column to reach the far edge: width 100, tiling 2 and offset
  // 0.25 give cells of 50 starting 12.5 early, so 112.5 / 50 = 2.25 rounds up to 3. The small
  // subtraction stops rounding noise from adding a column when the cells fit exactly.
  columns = static_cast<int>(std::ceil((r.xMax() - start.x) / size.x - 1e-4f));
  rows = static_cast<int>(std::ceil((r.yMax() - start.y) / size.y - 1e-4f));
}

namespace {

VectorShape FittedShape(const VectorShape& shape, Vec2 stretch) {
  VectorShape out = shape;
  // A stretch of 3 by 2 scales radii and outline widths by 2, while size and points take 3 and 2
  // on their own axes.
  float uniform = std::min(std::fabs(stretch.x), std::fabs(stretch.y));
  out.radius *= uniform;
  out.size = {shape.size.x * stretch.x, shape.size.y * stretch.y};
  out.cornerRadius *= uniform;
  out.outlineWidth *= uniform;
  for (Vec2& p : out.points) p = {p.x * stretch.x, p.y * stretch.y};
  return out;
}

}  // namespace

void UiMesh::AddPicture(const std::vector<VectorShape>& shapes, Vec2 size, const Rect& r, Color tint) {
  if (!(size.x > 0 && size.y > 0 && r.width > 0 && r.height > 0)) return;
  Vec2 stretch{r.width / size.x, r.height / size.y};
  Vec2 centre = r.center();
  auto vertex = [&](Vec2 local, Color c) {
    Vec2 at = centre + local;
    return AddVertex({at, {(at.x - r.x) / r.width, (at.y - r.y) / r.height}, c});
  };
  for (const VectorShape& authored : shapes) {
    VectorShape shape = FittedShape(authored, stretch);
    std::vector<Vec2> outline = ShapeOutline(shape);
    if (outline.size() < 3) continue;
    if (shape.fill) {
      std::vector<int> triangles;
      // A polygon may be concave, where a fan would spill outside the border, so it is
      // triangulated properly.
      if (shape.kind == ShapeKind::Polygon) {
        triangles = TriangulatePolygon(outline);
      } else {  // convex: a fan from the first border point
        for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) triangles.insert(triangles.end(), {0, i, i + 1});
      }
      // Triangle indices count from the outline's first point, so they are shifted by the vertices
      // already in the mesh.
      uint32_t first = static_cast<uint32_t>(vertices.size());
      Color fill = shape.fillColor * tint;
      for (Vec2 p : outline) vertex(p, fill);
      for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        AddTriangle(first + static_cast<uint32_t>(triangles[t]), first + static_cast<uint32_t>(triangles[t + 1]),
                    first + static_cast<uint32_t>(triangles[t + 2]));
    }
    if (shape.outlineWidth > 0) {
      Color line = shape.outlineColor * tint;
      float half = shape.outlineWidth * 0.5f;
      for (size_t i = 0; i < outline.size(); ++i) {
        // The modulo joins the last point back to the first, closing the border.
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        Vec2 d = b - a;
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Repeated points have no direction, and the next line would divide by zero.
        if (length <= 0) continue;
        // Half the outline width goes to each side of the border: a width of 4 reaches 2 units
        // inwards and 2 outwards.
        Vec2 n{-d.y / length * half, d.x / length * half};
        uint32_t v0 = vertex(a - n, line), v1 = vertex(a + n, line), v2 = vertex(b + n, line), v3 = vertex(b - n, line);
        AddTriangle(v0, v1, v2);
        AddTriangle(v0, v2, v3);
      }
    }
  }
}

}  // namespace eng

#pragma once
// Triangles a graphic gives for drawing, in its local space (origin at its rectangle's pivot).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/VectorShape.h"

namespace eng {

struct UiVertex {
  Vec2 position;
  Vec2 uv;  // 0..1 over the sprite
  Color color;
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle, into vertices

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // Adds a quad from four vertices in order (bottom left, top left, top right, bottom right).
  void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
  uint32_t AddVertex(const UiVertex& v);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // Appends a picture of vector shapes (centred on the origin over `size` units) fitted to `r`:
  // widths and heights stretch with it, while radii, corner radii and outline widths follow the
  // smaller of the two stretches, so a rounded bubble keeps round corners at any size. Shapes are
  // filled in list order, each outline over its own fill, every colour multiplied by `tint`;
  // gradients draw in their shape's fill colour. Texture coordinates run 0..1 over `r`. Nothing is
  // added for an empty size or rectangle.
  void AddPicture(const std::vector<VectorShape>& shapes, Vec2 size, const Rect& r, Color tint);
  // Sum of the triangles' areas (for tests and checks).
  float area() const;
  // Keeps only what lies inside `r` (same space as the positions): every triangle is cut at the
  // rectangle's edges, texture coordinates and colours carried along. An empty rectangle (or a NaN
  // one) leaves nothing.
  void ClipTo(const Rect& r);
  // Appends `tile(cell)` for every cell of a grid that repeats over `r` `tiling` times per axis,
  // shifted by `offset` cells (only its fractional part counts, so an offset that keeps growing
  // scrolls for ever), then clips the result to `r`. Tiling below 1/64 or above 64 per axis is
  // held there; a non-finite tiling or offset reads as 1 and 0. Each tile is expected to add its
  // triangles with texture coordinates 0..1 over its cell.
  template <class TileFn>
  void AddTiled(const Rect& r, Vec2 tiling, Vec2 offset, TileFn&& tile) {
    UiMesh tiles;
    ForEachTile(r, tiling, offset, [&](const Rect& cell) { tile(tiles, cell); });
    tiles.ClipTo(r);
    Append(tiles);
  }
  // Appends another mesh's triangles.
  void Append(const UiMesh& other);
  // Calls `cell` for every grid cell AddTiled would draw.
  template <class CellFn>
  static void ForEachTile(const Rect& r, Vec2 tiling, Vec2 offset, CellFn&& cell) {
    Vec2 size, start;
    int columns = 0, rows = 0;
    TileGrid(r, tiling, offset, size, start, columns, rows);
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < columns; ++i)
        cell(Rect{start.x + static_cast<float>(i) * size.x, start.y + static_cast<float>(j) * size.y, size.x, size.y});
  }

 private:
  static void TileGrid(const Rect& r, Vec2 tiling, Vec2 offset, Vec2& size, Vec2& start, int& columns, int& rows);
};

}  // namespace eng

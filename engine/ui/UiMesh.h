#pragma once
// Triangles a graphic gives for drawing, in its local space (origin at its rectangle's pivot).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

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
  // Sum of the triangles' areas (for tests and checks).
  float area() const;
};

}  // namespace eng

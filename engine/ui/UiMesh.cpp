#include "engine/ui/UiMesh.h"

#include <cmath>

namespace eng {

uint32_t UiMesh::AddVertex(const UiVertex& v) {
  vertices.push_back(v);
  return static_cast<uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
}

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
    area += std::fabs(Vec2::Cross(b - a, c - a)) * 0.5f;
  }
  return area;
}

}  // namespace eng

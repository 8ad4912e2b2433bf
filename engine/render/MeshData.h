#pragma once
// A mesh that code may rewrite every frame (the water surface, the arena ring): vertices in local
// units, triangles as index triples, and optional per-vertex texture coordinates and colours.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Transform2D.h"

namespace eng {

struct MeshData {
  std::vector<Vec2> vertices;
  std::vector<int> triangles;    // three indices per triangle, each below vertices.size()
  std::vector<Vec2> uv;          // empty, or one per vertex
  std::vector<Color> colors;     // empty (white), or one per vertex
  Color color = Color::White();  // multiplies every vertex colour

  void Clear() {
    vertices.clear();
    triangles.clear();
    uv.clear();
    colors.clear();
  }
  // Empty when the mesh can be drawn; otherwise what is wrong with it.
  std::string problem() const;
};

// Appends the mesh as one item, every colour multiplied by tint. A mesh with a problem() is not
// drawn: the problem is logged and the call returns false.
bool DrawMesh(DrawList& list, const DrawOrder& order, const MeshData& mesh, const Transform2D& transform = {},
              std::shared_ptr<Texture> texture = nullptr, BlendMode blend = BlendMode::Alpha,
              Color tint = Color::White());

}  // namespace eng

/*
 * Validates a triangle mesh and appends it to a draw list as one item. DrawMesh runs problem()
 * before it touches the list, so a rejected mesh leaves no half-built item behind, and the loops
 * after that check can index the arrays without tests of their own.
 */
#include "engine/render/MeshData.h"

#include "engine/core/Log.h"

namespace eng {

// The first failing check decides the text, and an empty mesh passes them all. With 4 vertices the
// indices 0, 1, 4 give "triangles[2] = 4 names no vertex (4 vertices)".
std::string MeshData::problem() const {
  if (triangles.size() % 3 != 0) {
    return "triangles holds " + std::to_string(triangles.size()) + " indices, not a multiple of three";
  }
  for (size_t i = 0; i < triangles.size(); ++i) {
    if (triangles[i] < 0 || static_cast<size_t>(triangles[i]) >= vertices.size()) {
      return "triangles[" + std::to_string(i) + "] = " + std::to_string(triangles[i]) + " names no vertex (" +
             std::to_string(vertices.size()) + " vertices)";
    }
  }
  if (!uv.empty() && uv.size() != vertices.size()) {
    return "uv has " + std::to_string(uv.size()) + " entries for " + std::to_string(vertices.size()) +
           " vertices";
  }
  if (!colors.empty() && colors.size() != vertices.size()) {
    return "colors has " + std::to_string(colors.size()) + " entries for " + std::to_string(vertices.size()) +
           " vertices";
  }
  return {};
}

bool DrawMesh(DrawList& list, const DrawOrder& order, const MeshData& mesh, const Transform2D& transform,
              std::shared_ptr<Texture> texture, BlendMode blend, Color tint) {
  if (std::string problem = mesh.problem(); !problem.empty()) {
    Debug::LogError("Mesh not drawn: " + problem);
    return false;
  }
  if (mesh.triangles.empty()) return true;
  Affine2D toWorld = transform.ToAffine();
  const Color base = mesh.color * tint;
  list.BeginItem(order, std::move(texture), blend);
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    Color c = mesh.colors.empty() ? base : mesh.colors[i] * base;
    list.AddVertex(toWorld.Apply(mesh.vertices[i]), Color32::From(c), mesh.uv.empty() ? Vec2{} : mesh.uv[i]);
  }
  // The mesh's indices go in unshifted, so they rely on the vertices having been added above in
  // array order, with none skipped.
  for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
    list.AddTriangle(mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]);
  }
  return true;
}

}  // namespace eng

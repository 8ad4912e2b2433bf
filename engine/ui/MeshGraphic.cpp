/*
 * Keeps a mesh whose triangles all point at existing vertices, and hands out a tinted copy for
 * drawing.
 */
#include "engine/ui/MeshGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

void MeshGraphic::SetMesh(UiMesh mesh) {
  size_t n = mesh.vertices.size();
  // Rounds down to whole triangles: 8 indices give 6.
  size_t whole = mesh.indices.size() / 3 * 3;
  UiMesh clean;
  clean.vertices = std::move(mesh.vertices);
  for (size_t i = 0; i < whole; i += 3) {
    if (mesh.indices[i] < n && mesh.indices[i + 1] < n && mesh.indices[i + 2] < n)
      clean.indices.insert(clean.indices.end(), {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
  }
  if (clean.indices.size() != mesh.indices.size())
    Debug::LogError("MeshGraphic.SetMesh on " + gameObject().name +
                    ": dropped triangles whose indices point past the vertices (or an incomplete triangle)");
  _mesh = std::move(clean);
}

void MeshGraphic::PopulateMesh(UiMesh& out) const {
  // Tinting the copy leaves the stored colours alone, so repeated draws do not multiply the tint
  // again.
  out = _mesh;
  for (auto& v : out.vertices) v.color = v.color * _color;
}

}  // namespace eng

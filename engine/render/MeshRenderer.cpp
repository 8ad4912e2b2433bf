/*
 * Submits a mesh component for drawing, checking the mesh itself before handing it to DrawMesh.
 * DrawMesh would log a broken mesh on every call, so the early check keeps it from being reached.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"

namespace eng {

void MeshRenderer::Fields(FieldVisitor& v) {
  v("texture", texture);
  v("color", color);
  v("blend", blend);
}

// After SetSharedMesh this returns the shared mesh, so edits through it show in each renderer
// holding it.
MeshData& MeshRenderer::mesh() {
  if (!_mesh) _mesh = std::make_shared<MeshData>();
  return *_mesh;
}

void MeshRenderer::Submit(RenderContext& context) {
  if (!_mesh || _mesh->triangles.empty()) return;
  if (std::string problem = _mesh->problem(); !problem.empty()) {
    if (problem != _reportedProblem) {
      Debug::LogError("MeshRenderer on '" + gameObject().name + "': mesh not drawn: " + problem);
      _reportedProblem = std::move(problem);
    }
    return;
  }
  // Forgetting the text once the mesh is sound lets the same problem be logged again if it
  // returns.
  _reportedProblem.clear();
  std::shared_ptr<Texture> tex = texture.empty() ? nullptr : context.device.textures().Get(texture);
  DrawMesh(context.list, context.order, *_mesh, ToTransform2D(transform()), std::move(tex), blend, color);
}

}  // namespace eng

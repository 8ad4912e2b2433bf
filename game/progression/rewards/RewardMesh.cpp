/*
 * Finds the renderer a glow shape belongs to and has the derived class build into its mesh.
 */
#include "game/progression/rewards/RewardMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

void RewardMesh::Fields(eng::FieldVisitor& v) {
  v("_render", _render);
}

void RewardMesh::OnStart() {
  if (!_render) _render = GetComponent<eng::MeshRenderer>();
  if (!_render) {
    eng::Debug::LogWarning(gameObject().name + ": " + GetType().name + " has no MeshRenderer to build into");
    return;
  }
  eng::MeshData& mesh = _render->mesh();
  // Vertices already present mean the shape is done, so Build never overwrites them.
  if (!mesh.vertices.empty()) return;
  mesh.Clear();
  Build(mesh);
}

/*
 * Builds a coloured ring mesh and shows it through the object's mesh renderer, adding a renderer
 * if there is none. Shared returns its static pointer by reference, so OnStart, UpdateMesh and
 * ForgetSharedMesh all read or replace the same one.
 */
#include "game/world/props/WorldBorder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

void WorldBorder::Fields(eng::FieldVisitor& v) {
  v("innerRadius", innerRadius);
  v("outerRadius", outerRadius);
  v("numberOfSegments", numberOfSegments);
  v("innerColor", innerColor);
  v("outerColor", outerColor);
}

std::shared_ptr<eng::MeshData>& WorldBorder::Shared() {
  static std::shared_ptr<eng::MeshData> shared;
  return shared;
}

void WorldBorder::OnStart() {
  _render.Reset(gameObject().GetComponent<eng::MeshRenderer>());
  if (!_render) _render.Reset(gameObject().AddComponent<eng::MeshRenderer>());
  _mesh = Shared();
  if (!_mesh) UpdateMesh();
  if (eng::MeshRenderer* renderer = _render.Get()) renderer->SetSharedMesh(_mesh);
}

void WorldBorder::UpdateMesh() {
  _mesh = Shared();
  if (!_mesh) {
    _mesh = std::make_shared<eng::MeshData>();
    Shared() = _mesh;
  }
  // Refilled in place, so borders that already hold this mesh keep the same object.
  BuildRing(*_mesh, innerRadius, outerRadius, numberOfSegments, innerColor, outerColor);
}

void WorldBorder::BuildRing(eng::MeshData& mesh, float inner, float outer, int segments,
                            eng::Color innerColor, eng::Color outerColor) {
  mesh.Clear();
  // The mesh is already cleared here, so too few segments leave it empty. One segment would make
  // the step below divide by zero.
  if (segments < 2) {
    eng::Debug::LogError("WorldBorder needs at least 2 segments to close its ring; got " +
                         std::to_string(segments));
    return;
  }
  // With 5 segments the step is 90 degrees and the pairs lie at 0, 90, 180, 270 and 360.
  const float step = 360.0f / static_cast<float>(segments - 1);
  for (int j = 0; j < segments; ++j) {
    const float a = step * static_cast<float>(j);
    const float rad = a * eng::DEG2RAD;
    const eng::Vec2 d{std::cos(rad), std::sin(rad)};
    mesh.vertices.push_back(d * inner);
    mesh.vertices.push_back(d * outer);
    mesh.uv.push_back({a / 360.0f, 0});
    mesh.uv.push_back({a / 360.0f, 1});
    mesh.colors.push_back(innerColor);
    mesh.colors.push_back(outerColor);
  }
  for (int j = 0; j + 1 < segments; ++j) {
    const int k = 2 * j;
    // Even indices are inner vertices and odd ones outer, so j = 1 gives the triangles 2, 3, 4 and
    // 3, 5, 4.
    mesh.triangles.insert(mesh.triangles.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
  }
}

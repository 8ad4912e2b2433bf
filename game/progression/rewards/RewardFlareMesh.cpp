/*
 * Builds a single triangle with its tip at the origin, centred on x = 0 and widening along y.
 */
#include "game/progression/rewards/RewardFlareMesh.h"

#include "engine/render/MeshData.h"

void RewardFlareMesh::Fields(eng::FieldVisitor& v) {
  v("length", length);
  v("width", width);
}

void RewardFlareMesh::Build(eng::MeshData& mesh) {
  mesh.vertices = {{0, 0}, {-width / 2, length}, {width / 2, length}};
  mesh.triangles = {0, 1, 2};
}

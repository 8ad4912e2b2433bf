/*
 * Builds a disc from pairs of a rim and a centre vertex, with u following the angle around the
 * rim.
 */
#include "game/progression/rewards/RewardCircleMesh.h"

#include <algorithm>

#include "engine/render/MeshData.h"
#include "game/framework/utils/MathUtils.h"

void RewardCircleMesh::Fields(eng::FieldVisitor& v) {
  v("radius", radius);
  v("numberOfSegments", numberOfSegments);
}

void RewardCircleMesh::Build(eng::MeshData& mesh) {
  // At least 2 keeps n - 1 below from dividing by zero.
  const int n = std::clamp(numberOfSegments, 2, 1 << 16);
  const size_t count = static_cast<size_t>(n);
  // Centre vertices keep this zero value. The extra pair is needed because the last segment's
  // indices reach 2n + 1.
  mesh.vertices.assign(2 * count + 2, eng::Vec2{});
  mesh.triangles.assign(6 * count, 0);
  mesh.uv.assign(2 * count + 2, eng::Vec2{});
  for (int i = 0; i < n; ++i) {
    // With n = 5 the step is 90 degrees and i = 4 lands on 360: the first rim point again, but
    // with u = 1, so the texture closes.
    const float angle = 360.0f / static_cast<float>(n - 1) * static_cast<float>(i);
    const size_t rim = 2 * static_cast<size_t>(i);
    mesh.vertices[rim] = MathUtils::GetForceFromAngle(angle, radius);
    const int first = 2 * i;
    const int indices[6] = {first, first + 1, first + 2, first + 1, first + 3, first + 2};
    std::copy(std::begin(indices), std::end(indices), mesh.triangles.begin() + static_cast<long>(6 * i));
    const float u = angle * (1.0f / 360.0f);
    mesh.uv[rim] = {u, 0};
    mesh.uv[rim + 1] = {u, 1};
  }
}

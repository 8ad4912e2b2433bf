#pragma once
// A disc of numberOfSegments - 1 wedges from the rim (v = 0) to the centre (v = 1), u running once
// around: rim vertex 2i at 360 / (n - 1) x i degrees, centre vertex 2i + 1; each wedge's second
// triangle and the last pair are degenerate. Fewer than 2 segments cannot make a disc: 2 are used.
#include "game/progression/rewards/RewardMesh.h"

class RewardCircleMesh : public RewardMesh {
  ENG_TYPE(RewardCircleMesh, RewardMesh)

  float radius = 1;
  int numberOfSegments = 32;
  void Fields(eng::FieldVisitor& v);

 protected:
  void Build(eng::MeshData& mesh) override;
};

#pragma once
// A flare: one triangle from the origin to the two ends of a width-wide edge `length` above it.
#include "game/progression/rewards/RewardMesh.h"

class RewardFlareMesh : public RewardMesh {
  ENG_TYPE(RewardFlareMesh, RewardMesh)

  float length = 1;
  float width = 1;
  void Fields(eng::FieldVisitor& v);

 protected:
  void Build(eng::MeshData& mesh) override;
};

#pragma once
// A backdrop the size of a canvas: the corners (+-w, +-h) with w and h the width and height of the
// canvas's pixel rectangle, one triangle (0, 1, 2) of the four corners drawn. width and height are
// authoring values the builder does not read.
#include "engine/core/Ref.h"
#include "game/progression/rewards/RewardMesh.h"

namespace eng {
class Canvas;
}

class RewardSquareMesh : public RewardMesh {
  ENG_TYPE(RewardSquareMesh, RewardMesh)

  eng::Ref<eng::Canvas> targetCanvas;
  float width = 200;
  float height = 200;
  void Fields(eng::FieldVisitor& v);

 protected:
  void Build(eng::MeshData& mesh) override;
};

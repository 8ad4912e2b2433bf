#pragma once
// Base of the glow shapes behind rewards on reward screens: when it starts, it builds its shape into
// the mesh of its renderer (the MeshRenderer on its own object when `_render` is empty), once. A
// renderer whose mesh already holds vertices (shared by another builder, or authored) keeps it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class MeshRenderer;
struct MeshData;
}  // namespace eng

class RewardMesh : public eng::Component {
  ENG_TYPE(RewardMesh, eng::Component)

  eng::Ref<eng::MeshRenderer> _render;
  void Fields(eng::FieldVisitor& v);

  void OnStart() override;

 protected:
  // Writes the shape into an empty mesh. Here: nothing.
  virtual void Build(eng::MeshData&) {}
};

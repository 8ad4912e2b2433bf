#pragma once
// The arena's visible rim: a ring mesh on its own mesh renderer. The ring is one mesh shared by every
// border for the rest of the program: the first border to start builds it from its own settings,
// later borders (also in later scenes) show that same ring, whatever their own settings; only an
// explicit UpdateMesh rebuilds it.
//
// The ring: numberOfSegments vertex pairs (inner, outer) a = 360 / (n - 1) x j degrees apart, so the
// last pair lies on the first and closes the ring; u runs once around, v from the inner to the outer
// edge. innerColor and outerColor shade the pairs (the renderer's colour, the venue's frame colour,
// multiplies them).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshData.h"

namespace eng {
class MeshRenderer;
}

class WorldBorder : public eng::Component {
  ENG_TYPE(WorldBorder, eng::Component)

  float innerRadius = 4;
  float outerRadius = 8;
  int numberOfSegments = 20;
  eng::Color innerColor = eng::Color::White();
  eng::Color outerColor = eng::Color::White();

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;

  // The renderer whose colour stands for the rim's material; nullptr before the start or without one.
  eng::MeshRenderer* GetMaterial() const { return _render.Get(); }
  // Rebuilds the shared ring from this border's settings (creating it when no border holds one).
  void UpdateMesh();

  // The shared ring, once a border has built it.
  static std::shared_ptr<eng::MeshData> SharedMesh() { return Shared(); }
  // Drops the shared ring, as a fresh program would start: the next border to start builds it again.
  static void ForgetSharedMesh() { Shared().reset(); }
  // Fills mesh with the ring of these settings.
  static void BuildRing(eng::MeshData& mesh, float inner, float outer, int segments, eng::Color innerColor,
                        eng::Color outerColor);

 private:
  static std::shared_ptr<eng::MeshData>& Shared();
  eng::Ref<eng::MeshRenderer> _render;
  std::shared_ptr<eng::MeshData> _mesh;
};

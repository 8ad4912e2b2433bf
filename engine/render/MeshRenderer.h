#pragma once
// Draws a mesh at its object: vertices in local units, rewritable every frame (the water surface)
// or shared by several renderers (the arena ring built once). Rewriting the mesh's arrays in place
// reuses their memory, so a surface rebuilt every frame allocates nothing once warmed up.
#include <memory>
#include <string>

#include "engine/render/MeshData.h"
#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
  ENG_TYPE(MeshRenderer, Renderer)

  std::string texture;  // image file, as the device's texture cache loads it; empty: vertex colours only
  Color color = Color::White();  // multiplies the mesh's colours (the material colour)
  BlendMode blend = BlendMode::Alpha;

  void Fields(FieldVisitor& v);

  // The mesh this renderer draws; made empty on first use.
  MeshData& mesh();
  const std::shared_ptr<MeshData>& sharedMesh() const { return _mesh; }
  // Draws another mesh, possibly shared with other renderers; null draws nothing.
  void SetSharedMesh(std::shared_ptr<MeshData> mesh) { _mesh = std::move(mesh); }

  void Submit(RenderContext& context) override;

 private:
  std::shared_ptr<MeshData> _mesh;
  std::string _reportedProblem;  // the last problem logged, so a broken mesh logs once, not per frame
};

}  // namespace eng

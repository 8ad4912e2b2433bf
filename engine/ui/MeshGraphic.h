#pragma once
// A graphic drawing a mesh given by code (reward meshes, hit zones), in local space, with an
// optional sprite for its texture coordinates. The mesh's vertex colours are multiplied by the
// graphic's colour when drawn.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

class MeshGraphic : public Graphic {
  ENG_TYPE(MeshGraphic, Graphic)

  std::string sprite;
  const UiMesh& mesh() const { return _mesh; }
  // Indices that point past the vertices are dropped with a logged error.
  void SetMesh(UiMesh mesh);

  void PopulateMesh(UiMesh& out) const override;

 private:
  UiMesh _mesh;
};

}  // namespace eng

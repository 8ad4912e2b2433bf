/*
 * Builds the touch quad from two triangles around the origin.
 */
#include "game/ui/buttons/HitZone.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

void HitZone::PopulateMesh(eng::UiMesh& mesh) const {
  mesh.Clear();
  eng::Vec2 size = rectTransform().sizeDelta();
  // Half extents: a 100 x 40 rectangle gets corners at x -50 and 50, y -20 and 20.
  float w = size.x * 0.5f;
  float h = size.y * 0.5f;
  mesh.AddVertex({{-w, -h}, {0, 0}, _color});
  mesh.AddVertex({{-w, h}, {0, 1}, _color});
  mesh.AddVertex({{w, h}, {1, 1}, _color});
  mesh.AddVertex({{w, -h}, {1, 0}, _color});
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(2, 3, 0);
}

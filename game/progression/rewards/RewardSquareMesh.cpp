#include "game/progression/rewards/RewardSquareMesh.h"

#include "engine/render/MeshData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void RewardSquareMesh::Fields(eng::FieldVisitor& v) {
  v("targetCanvas", targetCanvas);
  v("width", width);
  v("height", height);
}

void RewardSquareMesh::Build(eng::MeshData& mesh) {
  if (!targetCanvas) return;
  // The canvas's rectangle follows the screen only once a layout pass has run: a builder that
  // starts with its scene (before the first frame's layout) would read an empty one.
  eng::Canvas::ForceUpdateCanvases();
  const eng::Rect rect = targetCanvas->rectTransform().rect();
  const float scale = targetCanvas->scaleFactor();
  const float w = rect.width * scale;
  const float h = rect.height * scale;
  mesh.vertices = {{-w, -h}, {-w, h}, {w, h}, {w, -h}};
  mesh.triangles = {0, 1, 2};
}

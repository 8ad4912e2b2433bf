#include "game/ui/UIVectorImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Resources.h"

namespace {

eng::VectorShape Fitted(const eng::VectorShape& shape, eng::Vec2 stretch) {
  eng::VectorShape out = shape;
  float uniform = std::min(std::fabs(stretch.x), std::fabs(stretch.y));
  out.radius *= uniform;
  out.size = {shape.size.x * stretch.x, shape.size.y * stretch.y};
  out.cornerRadius *= uniform;
  out.outlineWidth *= uniform;
  for (eng::Vec2& p : out.points) p = {p.x * stretch.x, p.y * stretch.y};
  return out;
}

eng::Color Tinted(eng::Color c, eng::Color tint) {
  return c * tint;
}

}  // namespace

void UIVectorImage::PopulateMesh(eng::UiMesh& mesh) const {
  mesh.Clear();
  if (!picture || picture->size.x <= 0 || picture->size.y <= 0) return;
  const eng::Rect r = rectTransform().rect();
  if (r.width <= 0 || r.height <= 0) return;
  PlaceTiled(mesh, r, [this](eng::UiMesh& m, const eng::Rect& cell) { DrawPicture(m, cell); });
}

void UIVectorImage::DrawPicture(eng::UiMesh& mesh, const eng::Rect& r) const {
  eng::Vec2 stretch{r.width / picture->size.x, r.height / picture->size.y};
  eng::Vec2 centre = r.center();
  auto vertex = [&](eng::Vec2 local, eng::Color c) {
    eng::Vec2 at = centre + local;
    return mesh.AddVertex({at, {(at.x - r.x) / r.width, (at.y - r.y) / r.height}, c});
  };
  for (const eng::VectorShape& authored : picture->shapes) {
    eng::VectorShape shape = Fitted(authored, stretch);
    std::vector<eng::Vec2> outline = eng::ShapeOutline(shape);
    if (outline.size() < 3) continue;
    if (shape.fill) {
      std::vector<int> triangles;
      if (shape.kind == eng::ShapeKind::Polygon) {
        triangles = eng::TriangulatePolygon(outline);
      } else {  // convex: a fan from the first border point
        for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
          triangles.insert(triangles.end(), {0, i, i + 1});
      }
      uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
      eng::Color fill = Tinted(shape.fillColor, color());
      for (eng::Vec2 p : outline) vertex(p, fill);
      for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        mesh.AddTriangle(first + static_cast<uint32_t>(triangles[t]),
                         first + static_cast<uint32_t>(triangles[t + 1]),
                         first + static_cast<uint32_t>(triangles[t + 2]));
    }
    if (shape.outlineWidth > 0) {
      eng::Color line = Tinted(shape.outlineColor, color());
      float half = shape.outlineWidth * 0.5f;
      for (size_t i = 0; i < outline.size(); ++i) {
        eng::Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        eng::Vec2 d = b - a;
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        if (length <= 0) continue;
        eng::Vec2 n{-d.y / length * half, d.x / length * half};
        uint32_t v0 = vertex(a - n, line), v1 = vertex(a + n, line), v2 = vertex(b + n, line),
                 v3 = vertex(b - n, line);
        mesh.AddTriangle(v0, v1, v2);
        mesh.AddTriangle(v0, v2, v3);
      }
    }
  }
}

bool ShowPicture(eng::Image& image, const std::string& picture) {
  auto* shapes = image.GetComponent<UIVectorImage>();
  auto* vector = shapes && !picture.empty() ? dynamic_cast<VectorSprite*>(Resources::LoadAsset(picture)) : nullptr;
  if (vector) {
    shapes->picture = vector;
    image.sprite.clear();
    image.SetEnabled(false);
    return true;
  }
  if (shapes) shapes->picture = nullptr;
  image.sprite = picture;
  if (!picture.empty()) image.SetNativeSize();
  image.SetEnabled(true);
  return false;
}

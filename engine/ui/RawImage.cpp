/*
 * Draws one quad over the rectangle, taking the corners' texture coordinates straight from uvRect;
 * the tiling and offset of the base class are not applied here.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/RenderImage.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void RawImage::Fields(FieldVisitor& v) {
  v("texture", texture);
  v("uvRect", uvRect);
}

void RawImage::PopulateMesh(UiMesh& mesh) const {
  mesh.Clear();
  const Rect r = rectTransform().rect();
  const Rect uv = uvRect;
  mesh.AddQuad({{r.x, r.y}, {uv.x, uv.y}, _color}, {{r.x, r.yMax()}, {uv.x, uv.yMax()}, _color},
               {{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, _color}, {{r.xMax(), r.y}, {uv.xMax(), uv.y}, _color});
}

}  // namespace eng

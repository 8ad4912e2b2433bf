#include "engine/ui/Graphic.h"

#include "engine/anim/AnimatedProperty.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform& Graphic::rectTransform() const {
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  return *rt;
}

Canvas* Graphic::canvas() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
  return nullptr;
}

void Graphic::OnCreate() {
  (void)rectTransform();
}

void Graphic::PopulateMesh(UiMesh& mesh) const {
  mesh.Clear();
  Rect r = rectTransform().rect();
  mesh.AddQuad({{r.x, r.y}, {0, 0}, _color}, {{r.x, r.yMax()}, {0, 1}, _color},
               {{r.xMax(), r.yMax()}, {1, 1}, _color}, {{r.xMax(), r.y}, {1, 0}, _color});
}

bool Graphic::Raycast(Vec2 p) const {
  return rectTransform().rect().Contains(p);
}

void Graphic::Fields(FieldVisitor& v) {
  v("color", _color);
  v("raycastTarget", raycastTarget);
}

}  // namespace eng

namespace eng {
namespace {
// Clips and colour tweens reach every graphic's colour by the property name "color".
const bool kColorProperty = [] {
  AnimatedProperty::Register<Graphic, Color>(
      "color", [](Graphic& g) { return g.color(); }, [](Graphic& g, const Color& c) { g.SetColor(c); });
  return true;
}();
}  // namespace
}  // namespace eng

/*
 * Builds the mesh of a plain coloured rectangle and holds what derived graphics share. BuildMesh
 * calls the virtual PopulateMesh and then clips the result by reveal(), so an override gets the
 * wipe without handling it. Geometry comes from the RectTransform on the same object, which
 * rectTransform() adds when it is missing.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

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
  PlaceTiled(mesh, rectTransform().rect(), [this](UiMesh& m, const Rect& r) {
    m.AddQuad({{r.x, r.y}, {0, 0}, _color}, {{r.x, r.yMax()}, {0, 1}, _color},
              {{r.xMax(), r.yMax()}, {1, 1}, _color}, {{r.xMax(), r.y}, {1, 0}, _color});
  });
}

// NaN is tested first, since std::clamp would hand it back unchanged.
float Graphic::reveal() const {
  return std::isnan(_reveal) ? 0.0f : std::clamp(_reveal, 0.0f, 1.0f);
}

void Graphic::BuildMesh(UiMesh& mesh) const {
  PopulateMesh(mesh);
  const float shown = reveal();
  if (shown >= 1) return;
  Rect r = rectTransform().rect();
  // The bottom edge r.y stays put, so a height of 80 at reveal 0.25 keeps the lowest 20 units.
  r.height *= shown;
  mesh.ClipTo(r);
}

bool Graphic::Raycast(Vec2 p) const {
  return rectTransform().rect().Contains(p);
}

void Graphic::Fields(FieldVisitor& v) {
  v("color", _color);
  v("raycastTarget", raycastTarget);
  v("textureOffset", textureOffset);
  v("textureTiling", textureTiling);
  v("reveal", _reveal);
}

}  // namespace eng

namespace eng {
namespace {
// Clips and colour tweens reach every graphic's colour by the property name "color".
const bool kColorProperty = [] {
  AnimatedProperty::Register<Graphic, Color>(
      "color", [](Graphic& g) { return g.color(); }, [](Graphic& g, const Color& c) { g.SetColor(c); });
  // Reads give the clamped value while SetReveal stores what it is given, so a tween overshooting
  // to 1.2 draws as 1.
  AnimatedProperty::Register<Graphic, float>(
      "reveal", [](Graphic& g) { return g.reveal(); }, [](Graphic& g, const float& v) { g.SetReveal(v); });
  return true;
}();
}  // namespace
}  // namespace eng

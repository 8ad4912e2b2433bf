/*
 * Holds a line's points and style as plain fields and passes them to DrawLine on each Submit,
 * keeping no built geometry, so a changed field shows at the next Submit. Clips and tweens reach
 * the colours through properties registered at the end.
 */
#include "engine/render/LineRenderer.h"

#include <cassert>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/GameObject.h"

namespace eng {

void LineRenderer::Fields(FieldVisitor& v) {
  v("positions", positions);
  v("useWorldSpace", useWorldSpace);
  v("startWidth", startWidth);
  v("endWidth", endWidth);
  v("startColor", startColor);
  v("endColor", endColor);
  v("loop", loop);
  v("blend", blend);
}

void LineRenderer::SetPositionCount(int count) {
  assert(count >= 0 && "LineRenderer::SetPositionCount: pass a count of zero or more");
  // Where asserts are compiled out, this return still keeps a negative count from becoming a huge
  // size_t.
  if (count < 0) return;
  positions.resize(static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, Vec2 position) {
  // An index equal to the count is refused too; setting a point never grows the list.
  if (index < 0 || index >= positionCount()) {
    assert(false && "LineRenderer::SetPosition: index out of range; SetPositionCount first");
    return;
  }
  positions[static_cast<size_t>(index)] = position;
}

Vec2 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions[static_cast<size_t>(index)];
}

void LineRenderer::Submit(RenderContext& context) {
  LineStyle style;
  style.startWidth = startWidth;
  style.endWidth = endWidth;
  style.startColor = startColor;
  style.endColor = endColor;
  style.loop = loop;
  // In world space the object's transform is left out altogether, so its scale doesn't change the
  // width. In local space DrawLine scales widths by the mean: scale (2, 4) turns 0.1 into 0.3.
  Transform2D t = useWorldSpace ? Transform2D{} : ToTransform2D(transform());
  DrawLine(context.list, context.order, positions, style, t, blend);
}

}  // namespace eng

namespace eng {
namespace {
// Clips and tweens reach a line's colour by "color" (both ends at once) or one end by name.
const bool kColorProperties = [] {
  // One value has to stand for both ends when read, and the start colour is used. Writing sets
  // both, so animating "color" removes a gradient.
  AnimatedProperty::Register<LineRenderer, Color>(
      "color", [](LineRenderer& l) { return l.startColor; },
      [](LineRenderer& l, const Color& c) { l.SetColors(c, c); });
  AnimatedProperty::Register<LineRenderer, Color>(
      "startColor", [](LineRenderer& l) { return l.startColor; },
      [](LineRenderer& l, const Color& c) { l.startColor = c; });
  AnimatedProperty::Register<LineRenderer, Color>(
      "endColor", [](LineRenderer& l) { return l.endColor; }, [](LineRenderer& l, const Color& c) { l.endColor = c; });
  // The returned value only gives the constant an initialiser, which runs the registrations during
  // static initialisation.
  return true;
}();
}  // namespace
}  // namespace eng

/*
 * Passes the text and style to the device's glyph cache, which does both the measuring and the
 * drawing.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace eng {

void TextRenderer::Fields(FieldVisitor& v) {
  v("text", text);
  v("size", style.size);
  v("pixelSize", style.pixelSize);
  v("color", style.color);
  v("horizontal", style.horizontal);
  v("vertical", style.vertical);
  v("lineSpacing", style.lineSpacing);
  v("font", style.font);
}

Vec2 TextRenderer::Measure() {
  RenderSystem* system = RenderSystem::Current();
  // No context is passed in here, so the device comes from the current render system; Submit takes
  // it from its context and needs no such check.
  if (!system || !system->device()) return {};
  return system->device()->glyphs().Measure(text, style);
}

void TextRenderer::Submit(RenderContext& context) {
  if (text.empty()) return;
  context.device.glyphs().Draw(context.list, context.order, text, style, ToTransform2D(transform()));
}

}  // namespace eng

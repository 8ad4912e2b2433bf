#pragma once
// World-space text at its object (pop-ups, labels): UTF-8, Latin and Chinese, drawn from the
// device's glyph cache so a text shown every frame rasterises each glyph once.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextStyle.h"

ENG_ENUM(eng::HorizontalAlign, {"Left", 0}, {"Center", 1}, {"Right", 2})
ENG_ENUM(eng::VerticalAlign, {"Top", 0}, {"Middle", 1}, {"Bottom", 2})

namespace eng {

class TextRenderer : public Renderer {
  ENG_TYPE(TextRenderer, Renderer)

  std::string text;
  TextStyle style;  // size and alignment about the object's position; colour with alpha

  void Fields(FieldVisitor& v);

  // Width of the widest line and height of the block in world units, before the object's scale;
  // zero without a running render system.
  Vec2 Measure();

  void Submit(RenderContext& context) override;
};

}  // namespace eng

#pragma once
// A UI text: a UTF-8 string (Chinese included) in a font, size, colour and alignment inside its
// rectangle. Its preferred (measured) size is computed by the layout pass, which runs at the end of
// every frame before drawing: a text set during a frame has its measured width ready from the next
// frame on (or at once after Canvas::ForceUpdateCanvases).
#include <string>

#include "engine/assets/ContentValidation.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// (0, 0) for UpperLeft .. (1, 1) for LowerRight: x from the left, y from the top.
Vec2 TextAnchorFraction(TextAnchor a);

class Text : public Graphic, public ContentValidated {
  ENG_TYPE(Text, Graphic)

  const std::string& text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  float fontSize = 36;
  TextAnchor alignment = TextAnchor::UpperLeft;
  std::string font = "default";

  // As measured by the last layout pass.
  float preferredWidth() const { return _preferred.x; }
  float preferredHeight() const { return _preferred.y; }
  // Measures now (the layout pass calls it).
  void Measure();

  // Texts are drawn by the text renderer, not as triangles: no mesh.
  void PopulateMesh(UiMesh& mesh) const override { mesh.Clear(); }
  void Fields(FieldVisitor& v);
  // A font other than "default" is a file under the content folder: a name the content root's
  // guard refuses is a content error.
  void ValidateContent(ContentIssues& issues) override;

 private:
  std::string _text;
  Vec2 _preferred{};
};

}  // namespace eng

ENG_ENUM(eng::TextAnchor, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
         {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8})

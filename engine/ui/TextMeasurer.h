#pragma once
// Measures laid-out text for layout (preferred sizes). The drawing layer installs one backed by its
// fonts; until then an estimate is used: half an em per narrow character, a full em per wide (CJK)
// character, 1.2 em per line.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width of the widest line and height of all lines, in the text's units at `fontSize`.
  virtual Vec2 Measure(std::string_view utf8, const std::string& font, float fontSize) = 0;

  // The measurer texts use; never null (the estimate when none is set). Not owned.
  static TextMeasurer& Current();
  static void Set(TextMeasurer* measurer);
};

class EstimateTextMeasurer final : public TextMeasurer {
 public:
  Vec2 Measure(std::string_view utf8, const std::string& font, float fontSize) override;
};

// East Asian wide characters (CJK ideographs, kana, hangul, full-width forms).
bool IsWideCodePoint(char32_t c);

}  // namespace eng

/*
 * Holds the measurer in use and the estimate that stands in when none is set.
 */
#include "engine/ui/TextMeasurer.h"

#include <algorithm>

#include "engine/render/Utf8.h"

namespace eng {

namespace {
TextMeasurer*& CurrentMeasurer() {
  static TextMeasurer* m = nullptr;
  return m;
}
}  // namespace

TextMeasurer& TextMeasurer::Current() {
  static EstimateTextMeasurer estimate;
  TextMeasurer* m = CurrentMeasurer();
  return m ? *m : estimate;
}

// The pointer is only stored: the measurer must outlive its use, and passing null brings the
// estimate back.
void TextMeasurer::Set(TextMeasurer* measurer) {
  CurrentMeasurer() = measurer;
}

bool IsWideCodePoint(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Ignores the font. "abc", a newline and one wide character at size 10 give lines of 15 and 10, so
// the result is 15 by 24. Empty text has no lines and no height; a trailing newline adds a line.
Vec2 EstimateTextMeasurer::Measure(std::string_view s, const std::string&, float fontSize) {
  float widest = 0, line = 0;
  int lines = s.empty() ? 0 : 1;
  for (char32_t c : DecodeUtf8(s)) {
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
      continue;
    }
    line += fontSize * (IsWideCodePoint(c) ? 1.0f : 0.5f);
  }
  widest = std::max(widest, line);
  return {widest, static_cast<float>(lines) * fontSize * 1.2f};
}

}  // namespace eng

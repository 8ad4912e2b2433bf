#include "engine/ui/TextMeasurer.h"

#include <algorithm>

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

void TextMeasurer::Set(TextMeasurer* measurer) {
  CurrentMeasurer() = measurer;
}

char32_t NextCodePoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  if (len == 1) {
    ++i;
    return b0;
  }
  char32_t cp = b0 & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    unsigned char b = byte(i + static_cast<size_t>(k));
    if ((b >> 6) != 0x2) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  static const char32_t MIN[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < MIN[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += static_cast<size_t>(len);
  return cp;
}

bool IsWideCodePoint(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

Vec2 EstimateTextMeasurer::Measure(std::string_view s, const std::string&, float fontSize) {
  float widest = 0, line = 0;
  int lines = s.empty() ? 0 : 1;
  for (size_t i = 0; i < s.size();) {
    char32_t c = NextCodePoint(s, i);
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

/*
 * Reads stored text back into values, reporting failure as 0 or false, so a caller cannot tell bad
 * text from a stored zero. Both number parsers strip the text with KeepNumbers and then take the
 * sign from the original's first character.
 */
#include "game/framework/utils/TypeConversion.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace Tarnwick::CloudPlayerPrefs {

bool TypeConversion::GetBool(std::string_view text) {
  return text == "1" || text == "t";
}

std::string TypeConversion::KeepNumbers(std::string_view text) {
  std::string out;
  for (char c : text)
    if ((c >= '0' && c <= '9') || c == '.') out += c;
  return out;
}

int TypeConversion::GetInt(std::string_view text) {
  if (text.empty()) return 0;
  const std::string digits = KeepNumbers(text);
  if (digits.empty() || digits.find('.') != std::string::npos) return 0;
  // 64 bits hold 2147483648, the magnitude of the smallest int, before the sign is applied.
  int64_t magnitude = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
  const int64_t value = text.front() == '-' ? -magnitude : magnitude;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(value);
}

float TypeConversion::GetFloat(std::string_view text) {
  if (text.empty()) return 0;
  const std::string digits = KeepNumbers(text);
  float value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Parsing must use up all the digits: "1.2.3" stops at the second point and gives 0.
  if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
  return text.front() == '-' ? -value : value;
}

}  // namespace Tarnwick::CloudPlayerPrefs

#include "game/framework/utils/TextCulture.h"

#include <cmath>
#include <cstdio>

std::string TextCulture::ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToLower(c);
  return out;
}

std::string TextCulture::ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToUpper(c);
  return out;
}

std::string TextCulture::FormatGrouped(long long value) {
  // Unsigned magnitude: negating the smallest value would overflow.
  unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

std::string TextCulture::FormatGeneral(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // snprintf with "%G" follows the C locale only for the decimal point if the program never calls
  // setlocale; the game never does, and the result is checked for a stray "," all the same.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
  std::string out(buf);
  for (char& c : out)
    if (c == ',') c = '.';
  return out;
}

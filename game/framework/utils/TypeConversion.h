#pragma once
// Conversions of the text that sync values are stored as. Booleans are "t" or "f"; integers are
// decimal text. Parsing is in the invariant culture, whatever the machine's locale.
#include <string>
#include <string_view>

namespace Tarnwick::CloudPlayerPrefs {

class TypeConversion {
 public:
  // Exactly "1" or "t".
  static bool GetBool(std::string_view text);
  // Empty text unchanged; otherwise lower-cased, only the digits and "." kept.
  static std::string KeepNumbers(std::string_view text);
  // 0 for empty text; otherwise the digits KeepNumbers leaves as a 32-bit integer, negative when
  // the text starts with "-" (so the decimal text of any int reads back as that int); 0 when no
  // digits are left, a "." is left, or the number does not fit.
  static int GetInt(std::string_view text);
  // As GetInt with a decimal point; 0 when nothing parses.
  static float GetFloat(std::string_view text);
};

}  // namespace Tarnwick::CloudPlayerPrefs

#pragma once
// The one culture the game formats and compares text with: invariant, "," between digit groups and
// "." before decimals, whatever the machine's locale. Case mapping covers the ASCII letters; other
// characters (UTF-8 sequences included) pass through unchanged.
#include <string>
#include <string_view>

class TextCulture {
 public:
  static std::string ToLower(std::string_view text);
  static std::string ToUpper(std::string_view text);
  static char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
  static char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
  // "#,##0": digit groups of three separated by ",", a leading "-" for negatives.
  static std::string FormatGrouped(long long value);
  // General format with at most seven significant digits ("1.5", "1234567", "1E+07", "-0.25").
  static std::string FormatGeneral(float value);
};

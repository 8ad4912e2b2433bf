#pragma once
// Text filters, number and time formatting, ordinals and identifier validation, in the game's
// invariant culture (see TextCulture). Lengths count characters (UTF-8 code points).
#include <string>
#include <string_view>

namespace Tarnwick::Utils {

class StringUtils {
 public:
  // "{m}m {s}s {ms}ms" of `time` seconds rounded to whole milliseconds; whole hours dropped
  // (75.5 gives "1m 15s 500ms").
  static std::string FormatTimeAsString(double time);
  // True when haystack contains any ","-separated piece of searchPattern, ignoring case.
  static bool DoesStringContainOneOfManyIgnoreCase(std::string_view haystack, std::string_view searchPattern);
  static std::string MakeAlphaNumeric(std::string_view target);    // lower-cased, [a-z0-9] kept
  static std::string MakeGameCenterSafe(std::string_view target);  // lower-cased, [a-z0-9_] kept
  static std::string MakeNumericSafe(std::string_view target);     // lower-cased, [0-9.] kept
  // The first maxL characters followed by `end` when longer than maxL; else unchanged.
  static std::string Shorten(std::string_view target, int maxL, std::string_view end);
  // The decimal digits of the text as a 32-bit integer; 0 when none are left or they do not fit.
  static int GetIntFromString(std::string_view input);
  static std::string FormatInt(int target);  // "#,##0"
  static std::string GetFileName(std::string_view target);
  static std::string ReplaceUnderscoreWithDashes(std::string_view target);
  // The current language's translation of `term`; "TRANSLATE" when there is none (or no service).
  static std::string TranslateOrMark(const std::string& term);
  static std::string UpppercaseFirst(std::string_view s);
  // Every occurrence of `what` (non-empty) replaced by `with`, left to right; replacements are not
  // searched again. An empty `what` leaves the text unchanged.
  static std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);
  static std::string FormatAsCoins(float value);  // general format, seven significant digits
  // The ordinal suffix: "st", "nd", "rd", "th"; "0" for numbers below 1.
  static std::string GetOrdinal(int num);
  // Non-empty, at most 64 characters of a-z, 0-9 and "_", starting with a letter.
  static bool IsValidServerIdFormat(std::string_view stringToValidate);
  // Lower-cased, leading digits and "_" removed, every run of other characters made one "_".
  static std::string GetServerValidatedString(std::string_view stringToValidate);
};

}  // namespace Tarnwick::Utils

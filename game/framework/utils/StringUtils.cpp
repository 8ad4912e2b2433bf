/*
 * Filters, formats and checks text by ASCII rules, with TextCulture supplying case mapping and
 * number formats. The Make functions share LowerAndKeep and differ only in the test they pass. No
 * state is held between calls; TranslateOrMark alone depends on a service, looked up on each call.
 */
#include "game/framework/utils/StringUtils.h"

#include <cstdint>

#include "engine/platform/Localization.h"
#include "game/framework/utils/TextCulture.h"

namespace Tarnwick::Utils {

namespace {
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLowerAlnum(char c) {
  return (c >= 'a' && c <= 'z') || IsDigit(c);
}
bool IsAlnum(char c) {
  return IsLowerAlnum(c) || (c >= 'A' && c <= 'Z');
}
template <class Keep>
std::string LowerAndKeep(std::string_view target, Keep keep) {
  std::string out;
  for (char c : target) {
    // The test sees the lower-cased byte. Bytes of multi-byte characters pass none of the tests
    // used here, so such characters are dropped whole.
    char l = TextCulture::ToLower(c);
    if (keep(l)) out += l;
  }
  return out;
}
// Byte length of the first `count` UTF-8 code points (the whole text when shorter).
size_t CodePointBytes(std::string_view s, size_t count, size_t* total) {
  size_t points = 0, cut = s.size();
  for (size_t i = 0; i < s.size(); ++i) {
    // Continuation bytes have the form 10xxxxxx; skipping them means a cut can only fall where a
    // character starts. For "aéb" and count 2 the cut is byte 3 and the total 3.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (points == count && cut == s.size()) cut = i;
    ++points;
  }
  *total = points;
  return cut;
}
}  // namespace

std::string StringUtils::FormatTimeAsString(double time) {
  // Rounded half away from zero, as a time span built from seconds is.
  int64_t ms = static_cast<int64_t>(time * 1000.0 + (time >= 0 ? 0.5 : -0.5));
  int64_t minutes = (ms / 60000) % 60;
  int64_t seconds = (ms / 1000) % 60;
  int64_t millis = ms % 1000;
  return std::to_string(minutes) + "m " + std::to_string(seconds) + "s " + std::to_string(millis) + "ms";
}

bool StringUtils::DoesStringContainOneOfManyIgnoreCase(std::string_view haystack,
                                                       std::string_view searchPattern) {
  std::string hay = TextCulture::ToLower(haystack);
  size_t start = 0;
  while (true) {
    size_t comma = searchPattern.find(',', start);
    // For the last piece comma is npos, and the huge count is cut to the end of the pattern by
    // substr. Pieces are not trimmed, so a space after a comma is part of the search. An empty
    // piece matches any text.
    std::string piece = TextCulture::ToLower(searchPattern.substr(start, comma - start));
    if (hay.find(piece) != std::string::npos) return true;
    if (comma == std::string_view::npos) return false;
    start = comma + 1;
  }
}

std::string StringUtils::MakeAlphaNumeric(std::string_view target) {
  return LowerAndKeep(target, IsAlnum);
}

std::string StringUtils::MakeGameCenterSafe(std::string_view target) {
  return LowerAndKeep(target, [](char c) { return IsAlnum(c) || c == '_'; });
}

std::string StringUtils::MakeNumericSafe(std::string_view target) {
  if (target.empty()) return std::string();
  return LowerAndKeep(target, [](char c) { return IsDigit(c) || c == '.'; });
}

// The suffix is not counted in maxL: "Castle" with 4 and "..." gives "Cast...". A negative maxL
// returns the text whole.
std::string StringUtils::Shorten(std::string_view target, int maxL, std::string_view end) {
  size_t total = 0;
  size_t cut = CodePointBytes(target, maxL < 0 ? 0 : static_cast<size_t>(maxL), &total);
  if (maxL < 0 || total <= static_cast<size_t>(maxL)) return std::string(target);
  return std::string(target.substr(0, cut)) + std::string(end);
}

// Digits are joined across whatever separates them, and a sign is ignored: "Lv 12/30" gives 1230.
int StringUtils::GetIntFromString(std::string_view input) {
  int64_t value = 0;
  bool any = false;
  for (char c : input) {
    if (!IsDigit(c)) continue;
    any = true;
    value = value * 10 + (c - '0');
    // Testing after each digit keeps the 64-bit value from overflowing, however long the text is.
    if (value > INT32_MAX) return 0;
  }
  return any ? static_cast<int>(value) : 0;
}

std::string StringUtils::FormatInt(int target) {
  return TextCulture::FormatGrouped(target);
}

std::string StringUtils::GetFileName(std::string_view target) {
  size_t slash = target.rfind('/');
  return std::string(slash == std::string_view::npos ? target : target.substr(slash + 1));
}

std::string StringUtils::ReplaceUnderscoreWithDashes(std::string_view target) {
  std::string out(target);
  for (char& c : out)
    if (c == '_') c = '-';
  return out;
}

std::string StringUtils::UpppercaseFirst(std::string_view s) {
  if (s.empty()) return std::string();
  std::string out(s);
  out[0] = TextCulture::ToUpper(out[0]);
  return out;
}

std::string StringUtils::FormatAsCoins(float value) {
  return TextCulture::FormatGeneral(value);
}

std::string StringUtils::GetOrdinal(int num) {
  if (num < 1) return "0";
  // The teens are tested first because their last digit would mislead: 111 leaves 11 and gets
  // "th", while 21 falls through to 1 and gets "st".
  switch (num % 100) {
    case 11:
    case 12:
    case 13:
      return "th";
  }
  switch (num % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

bool StringUtils::IsValidServerIdFormat(std::string_view s) {
  // size() counts bytes, which equals characters for any text that passes, as only ASCII is
  // accepted below.
  if (s.empty() || s.size() > 64) return false;
  if (IsDigit(s[0]) || s[0] == '_') return false;
  for (char c : s)
    if (!IsLowerAlnum(c) && c != '_') return false;
  return true;
}

std::string StringUtils::GetServerValidatedString(std::string_view stringToValidate) {
  std::string lower = TextCulture::ToLower(stringToValidate);
  size_t start = 0;
  while (start < lower.size() && (IsDigit(lower[start]) || lower[start] == '_')) ++start;
  std::string out;
  bool inRun = false;
  for (size_t i = start; i < lower.size(); ++i) {
    char c = lower[i];
    if (IsLowerAlnum(c) || c == '_') {
      out += c;
      // Only replaced characters form a run; a kept "_" ends it. "12_My  Level!" becomes
      // "my_level_".
      inRun = false;
    } else if (!inRun) {
      out += '_';
      inRun = true;
    }
  }
  return out;
}

std::string StringUtils::ReplaceAll(std::string text, std::string_view what, std::string_view with) {
  if (what.empty()) return text;
  // The search resumes after the inserted text; otherwise replacing "a" with "aa" would never end.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

std::string StringUtils::TranslateOrMark(const std::string& term) {
  eng::Localization* texts = eng::Localization::TryCurrent();
  std::string translated = texts ? texts->GetTranslation(term) : std::string();
  return translated.empty() ? "TRANSLATE" : translated;
}

}  // namespace Tarnwick::Utils

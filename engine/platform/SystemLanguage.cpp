/*
 * Reduces the environment's locale to a language tag and maps a tag to an English language name.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace eng {

std::string LanguageTagFromLocale(const std::string& locale) {
  // Cuts the encoding and modifier: "de_DE.UTF-8" becomes "de_DE", then "de-DE". With neither, the
  // whole text is kept.
  std::string s = locale.substr(0, locale.find_first_of(".@"));
  if (s.empty() || s == "C" || s == "POSIX") return "en";
  std::replace(s.begin(), s.end(), '_', '-');
  return s;
}

std::string DesktopSystemLanguage::code() const {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // A variable that is set but empty counts as unset, and the next is tried.
    if (v && *v) return LanguageTagFromLocale(v);
  }
  return "en";
}

std::string SystemLanguage::name() const {
  std::string lower = code();
  // The unsigned char parameter matters: tolower is undefined for most negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string base = lower.substr(0, lower.find('-'));
  if (base == "zh") {
    // Region or script decides: "zh-TW" is traditional, plain "zh" simplified.
    bool traditional = lower.find("tw") != std::string::npos || lower.find("hk") != std::string::npos ||
                       lower.find("hant") != std::string::npos;
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  static const std::pair<const char*, const char*> NAMES[] = {
      {"en", "English"},  {"fr", "French"}, {"de", "German"},     {"es", "Spanish"}, {"it", "Italian"},
      {"ja", "Japanese"}, {"ko", "Korean"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"nl", "Dutch"}};
  for (auto& [c, n] : NAMES)
    if (base == c) return n;
  return "Unknown";
}

}  // namespace eng

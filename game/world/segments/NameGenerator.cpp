/*
 * Draws random words and joins their translations into a name. The words are localization keys, so
 * a caller can keep the pair and translate it again later, for example in another language.
 */
#include "game/world/segments/NameGenerator.h"

#include "engine/core/Random.h"
#include "engine/platform/Localization.h"

namespace {
std::string Pick(const std::vector<std::string>& words) {
  if (words.empty()) return "";
  const int count = static_cast<int>(words.size());
  // Range keeps the index below the count even when a draw rounds up.
  return words[static_cast<size_t>(eng::Random::Range(0, count))];
}
std::string Translate(const std::string& key) {
  // Without a localization service the result is empty, which GetTranslated handles like a missing
  // translation.
  const eng::Localization* service = eng::Localization::TryCurrent();
  return service ? service->GetTranslation("Names/" + key) : std::string();
}
}  // namespace

void NameGenerator::ValidateContent(eng::ContentIssues& issues) {
  if (_base.empty()) issues.Report("_base", "a name generator needs at least one base word");
  if (_values.empty()) issues.Report("_values", "a name generator needs at least one value word");
}

std::string NameGenerator::GetRandomNameBase() const {
  return Pick(_base);
}
std::string NameGenerator::GetRandomNameValue() const {
  return Pick(_values);
}

std::string NameGenerator::GetTranslated(const std::string& baseStr, const std::string& valueStr) {
  std::string text = Translate(baseStr);
  if (text.empty()) return baseStr + " not translated";
  const std::string value = Translate(valueStr);
  if (value.empty()) return valueStr + " not translated";
  static const std::string MARK = "[VALUE]";
  // The search resumes behind the inserted text, so a value that itself holds the mark cannot
  // cause an endless loop. In "Isle of [VALUE]" the mark is at 8; after inserting "Fire" the
  // search goes on at 12.
  for (size_t at = text.find(MARK); at != std::string::npos; at = text.find(MARK, at + value.size()))
    text.replace(at, MARK.size(), value);
  return text;
}

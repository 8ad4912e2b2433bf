/*
 * Turns a text table of score shares into a lookup from a score to a percentage. The first
 * GetPercentage call with a score above 0 runs Parse, which reads the lines into a local list,
 * sorts them by score and then fills _parsedItems and _orderedItems; later calls only look up.
 * ParsedItems and MaxScore do not start the parse, so before that they give an empty list and 0.
 */
#include "game/modes/score/AvarageScoreCalculator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace {

std::string WithoutQuotes(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '"') out += c;
  // Surrounding blanks (and a carriage return of a CRLF table) are not part of a number.
  const size_t first = out.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const size_t last = out.find_last_not_of(" \t\r");
  return out.substr(first, last - first + 1);
}

std::optional<int> ReadInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that does not fit, so "12x" is refused by `ptr != end`
  // and an empty text by `ec`.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> ReadReal(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", which would spoil the sums.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

float AvarageScoreCalculator::GetPercentage(int targetScore) {
  if (targetScore <= 0) return 0;
  if (!_parsed) Parse();
  if (_parsedItems.empty()) return 0;
  // Looks up the score just below the target, capped to the table: with _maxScore 120, a target of
  // 61 reads key 60 and a target of 500 reads key 120.
  const int key = std::min(targetScore - 1, _maxScore);
  const auto found = _orderedItems.find(key);
  return found == _orderedItems.end() ? 0.0f : _parsedItems[found->second].percentage;
}

void AvarageScoreCalculator::Parse() {
  // Set before the work, so a table without one usable line is not read and logged again at each
  // question.
  _parsed = true;
  std::vector<Item> lines;
  size_t start = 0;
  int lineNumber = 0;
  while (start <= scoreDistributionText.size()) {
    size_t end = scoreDistributionText.find('\n', start);
    if (end == std::string::npos) end = scoreDistributionText.size();
    const std::string_view line(scoreDistributionText.data() + start, end - start);
    start = end + 1;
    ++lineNumber;
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    const size_t comma = line.find(',');
    std::optional<int> score;
    std::optional<double> share;
    if (comma != std::string_view::npos) {
      const std::string_view first = line.substr(0, comma);
      std::string_view rest = line.substr(comma + 1);
      rest = rest.substr(0, rest.find(','));
      std::string scoreText = WithoutQuotes(first);
      // Keeps the part before the first blank: "10 - 19" gives "10".
      scoreText = scoreText.substr(0, scoreText.find(' '));
      score = ReadInt(scoreText);
      share = ReadReal(WithoutQuotes(rest));
    }
    if (!score || !share) {
      eng::Debug::LogError("AvarageScoreCalculator " + GetName() + ": line " + std::to_string(lineNumber) +
                           " is not \"<score>,<share>\": " + std::string(line));
      continue;
    }
    const float percentage = static_cast<float>(*share * 100.0);
    if (percentage > 99) continue;
    const double stretched = std::round(static_cast<double>(*score) * _stretch);
    // Checked while still a double, because casting a value beyond the range of int is undefined.
    if (stretched < 0 || stretched > 1e9) {
      eng::Debug::LogError("AvarageScoreCalculator " + GetName() + ": line " + std::to_string(lineNumber) +
                           " has a score out of range: " + std::string(line));
      continue;
    }
    lines.push_back({static_cast<int>(stretched), percentage});
  }
  std::stable_sort(lines.begin(), lines.end(), [](const Item& a, const Item& b) { return a.score < b.score; });

  _parsedItems.clear();
  _orderedItems.clear();
  float sum = 0;
  int nextKey = 0;
  for (const Item& line : lines) {
    if (!_parsedItems.empty() && line.percentage >= _parsedItems.back().percentage) {
      _parsedItems.back().percentage += line.percentage;
      continue;
    }
    sum += line.percentage;
    _parsedItems.push_back({line.score, sum});
    // Each whole score gets a key, so scores between buckets are found too: with kept buckets at
    // 60 and 120, keys 0 to 60 point to the first and 61 to 120 to the second.
    for (int key = nextKey; key <= line.score; ++key) _orderedItems[key] = _parsedItems.size() - 1;
    nextKey = std::max(nextKey, line.score + 1);
  }
  _maxScore = _parsedItems.empty() ? 0 : _parsedItems.back().score;
}

/*
 * Writes a score as a general number, a grouped whole number, or a scaled value with two decimals
 * and a unit. The last two sort out non-finite values before any rounding or printing.
 */
#include "game/online/ScoreFormatter.h"

#include <cmath>
#include <cstdio>

#include "game/framework/utils/TextCulture.h"

namespace Tarnwick::HighscoreV2 {
namespace {

const char* NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return nullptr;
}

// The widest finite float has 39 digits before the point, so sign, digits, decimals and unit fit
// in the 64 bytes.
std::string TwoDecimals(double value, const char* unit) {
  if (const char* text = NonFinite(value)) return text;
  char out[64];
  std::snprintf(out, sizeof out, "%.2f%s", value, unit);
  std::string text = out;
  // A tiny negative value prints as a negative zero: a percent score of -0.3 becomes -0.003, then
  // "-0.00%", and loses its sign here to read "0.00%".
  if (text.rfind("-0.00", 0) == 0 && text.size() == 5 + std::string_view(unit).size()) text.erase(0, 1);
  return text;
}

}  // namespace

std::string ScoreFormatter::GetWellFormatted(float score) const {
  return TextCulture::FormatGeneral(score);
}

std::string ScoreFormatterCoins::GetWellFormatted(float score) const {
  if (const char* text = NonFinite(score)) return text;
  // Rounded half to even, as the current rounding mode does; kept inside the range of long long.
  const double rounded = std::nearbyint(static_cast<double>(score));
  // long long ends near 9.22e18, and converting a larger double to it is undefined, so such scores
  // use the general format.
  if (std::fabs(rounded) >= 9.2e18) return TextCulture::FormatGeneral(score);
  return TextCulture::FormatGrouped(static_cast<long long>(rounded));
}

std::string ScoreFormatterPercent::GetWellFormatted(float score) const {
  return TwoDecimals(static_cast<double>(score) / 100.0, "%");
}

std::string ScoreFormatterTime::GetWellFormatted(float score) const {
  return TwoDecimals(static_cast<double>(score) / 1000.0, "s");
}

}  // namespace Tarnwick::HighscoreV2

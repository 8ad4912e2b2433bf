/*
 * Fills a label with the share of players beaten, passing the statistic's amount to the calculator
 * each time the component is enabled.
 */
#include "game/modes/score/YouWereBetterThan.h"

#include <algorithm>
#include <cmath>

#include "game/framework/utils/StringUtils.h"
#include "game/modes/Stat.h"
#include "game/modes/score/AvarageScoreCalculator.h"

void YouWereBetterThan::Fields(eng::FieldVisitor& v) {
  v("scoreStat", scoreStat);
  v("calculator", calculator);
  v("text", text);
  v("translatedText", translatedText);
}

void YouWereBetterThan::OnEnable() {
  eng::Text* label = text.Get();
  if (!label) return;
  using Tarnwick::Utils::StringUtils;
  const std::string translated = StringUtils::TranslateOrMark(translatedText);
  // Without a translation there is no [VALUE] to fill, so the mark is shown and no share is asked
  // for.
  if (translated == "TRANSLATE") {
    label->SetText(translated);
    return;
  }
  const float amount = scoreStat ? scoreStat->GetAmount() : 0.0f;
  // The statistic holds whole scores; a huge or broken amount reads as the best possible.
  const int score = std::isfinite(amount) ? static_cast<int>(std::clamp(amount, -1e9f, 1e9f)) : 0;
  const float share = calculator ? calculator->GetPercentage(score) : 0.0f;
  // Rounded down, so 87.9 shows as 87 and the text does not overstate the share.
  label->SetText(StringUtils::ReplaceAll(translated, "[VALUE]", std::to_string(static_cast<int>(std::floor(share)))));
}

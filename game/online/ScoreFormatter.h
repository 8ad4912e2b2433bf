#pragma once
// Score formatters: data assets that turn a board's scores into text, in the game's one number
// culture (TextCulture: "," between digit groups, "." before decimals). The family is one concept:
//   ScoreFormatter, ScoreFormatterRegular: the general format (up to 7 significant digits)
//   ScoreFormatterCoins, ScoreFormatterExperience: grouped, no decimals ("1,234,567")
//   ScoreFormatterPercent: score / 100 with two decimals and "%" (1234 -> "12.34%")
//   ScoreFormatterTime: milliseconds as seconds with two decimals and "s" (1234 -> "1.23s")
// Never fails: a value that is not finite reads "NaN", "Infinity" or "-Infinity".
#include <string>

#include "engine/core/Asset.h"

namespace Tarnwick::HighscoreV2 {

class ScoreFormatter : public eng::Asset {
  ENG_TYPE_NS(ScoreFormatter, eng::Asset, "Tarnwick.HighscoreV2")

  virtual std::string GetWellFormatted(float score) const;
};

class ScoreFormatterRegular : public ScoreFormatter {
  ENG_TYPE_NS(ScoreFormatterRegular, ScoreFormatter, "Tarnwick.HighscoreV2")
};

class ScoreFormatterCoins : public ScoreFormatter {
  ENG_TYPE_NS(ScoreFormatterCoins, ScoreFormatter, "Tarnwick.HighscoreV2")
  std::string GetWellFormatted(float score) const override;
};

class ScoreFormatterExperience : public ScoreFormatterCoins {
  ENG_TYPE_NS(ScoreFormatterExperience, ScoreFormatterCoins, "Tarnwick.HighscoreV2")
};

class ScoreFormatterPercent : public ScoreFormatter {
  ENG_TYPE_NS(ScoreFormatterPercent, ScoreFormatter, "Tarnwick.HighscoreV2")
  std::string GetWellFormatted(float score) const override;
};

class ScoreFormatterTime : public ScoreFormatter {
  ENG_TYPE_NS(ScoreFormatterTime, ScoreFormatter, "Tarnwick.HighscoreV2")
  std::string GetWellFormatted(float score) const override;
};

}  // namespace Tarnwick::HighscoreV2

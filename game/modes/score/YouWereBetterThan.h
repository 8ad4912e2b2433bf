#pragma once
// "You were better than [VALUE] % of players": when enabled, `text` shows the translation of
// `translatedText` with [VALUE] replaced by the whole share of players below the score statistic's
// amount ("TRANSLATE" when the term has no translation).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class AvarageScoreCalculator;
class Stat;

class YouWereBetterThan : public eng::Component {
  ENG_TYPE(YouWereBetterThan, eng::Component)

  Stat* scoreStat = nullptr;
  AvarageScoreCalculator* calculator = nullptr;
  eng::Ref<eng::Text> text;
  std::string translatedText = "General/BetterThanX";

  void Fields(eng::FieldVisitor& v);

  void OnEnable() override;
};

#pragma once
// The boss's opening lines, as localization terms: one set for a player who meets the boss for the
// first time, one for a player who has fallen to it before.
#include <string>
#include <vector>

#include "engine/core/Asset.h"

class BossIntroTexts : public eng::Asset {
  ENG_TYPE(BossIntroTexts, eng::Asset)

  std::vector<std::string> introTextsHaveSeen;
  std::vector<std::string> introTextsFirstTime;

  void Fields(eng::FieldVisitor& v);

  // A term picked uniformly from the first-time set when `deaths` < 1, else from the have-seen set;
  // empty when that set is empty.
  std::string GetIntroText(float deaths) const;
};

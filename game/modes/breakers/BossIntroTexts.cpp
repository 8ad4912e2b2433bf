/*
 * Picks a random term from one of two lists, chosen by the number of deaths.
 */
#include "game/modes/breakers/BossIntroTexts.h"

#include "engine/core/Random.h"

void BossIntroTexts::Fields(eng::FieldVisitor& v) {
  v("introTextsHaveSeen", introTextsHaveSeen);
  v("introTextsFirstTime", introTextsFirstTime);
}

std::string BossIntroTexts::GetIntroText(float deaths) const {
  const std::vector<std::string>& terms = deaths < 1 ? introTextsFirstTime : introTextsHaveSeen;
  if (terms.empty()) return {};
  // Three terms give Range(0, 3), whose upper end must be exclusive to keep the index within 0 to
  // 2.
  return terms[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(terms.size())))];
}

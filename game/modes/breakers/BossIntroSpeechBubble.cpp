/*
 * Fills the speech bubble once, at the start: the death count picks a term, the localization turns
 * it into a line, and a fixed word stands in when either step yields nothing.
 */
#include "game/modes/breakers/BossIntroSpeechBubble.h"

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "game/modes/Stat.h"
#include "game/modes/breakers/BossIntroTexts.h"

void BossIntroSpeechBubble::Fields(eng::FieldVisitor& v) {
  v("speechBubbleText", speechBubbleText);
  v("bossIntroText", bossIntroText);
  v("bossDeaths", bossDeaths);
}

void BossIntroSpeechBubble::OnStart() {
  // Without the statistic the count is 0, which picks a first-meeting line; without the texts the
  // term is empty.
  const std::string term = bossIntroText ? bossIntroText->GetIntroText(bossDeaths ? bossDeaths->GetAmount() : 0) : "";
  eng::Localization* texts = eng::Localization::TryCurrent();
  std::string line = texts && !term.empty() ? texts->GetTranslation(term) : std::string();
  if (line.empty()) {
    eng::Debug::LogWarning("BossIntroSpeechBubble: no translation for \"" + term + "\"");
    line = "TRANSLATE";
  }
  if (eng::Text* text = speechBubbleText.Get()) text->SetText(line);
}

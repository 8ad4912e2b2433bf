/*
 * Turns a creature's death into a pop-up, an XP grant and a statistic entry, all using the same
 * _xpAmount. The pop-up is optional: without the feedback object the XP is still given.
 */
#include "game/fighters/enemies/CreatureXP.h"

#include "engine/platform/Localization.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/modes/Stat.h"
#include "game/progression/xp/XPSystem.h"
#include "game/world/effects/LevelHitFeedback.h"

std::string CreatureXP::PopUpText(int amount) {
  // An empty lookup is not kept, so the next call tries again, while a found text is reused
  // without another lookup.
  if (_translation.empty())
    if (const eng::Localization* l = eng::Localization::TryCurrent()) _translation = l->GetTranslation(TERM);
  std::string text = _translation.empty() ? std::string(FALLBACK_TEXT) : _translation;
  const std::string value = std::to_string(amount);
  const std::string tag = VALUE_TAG;
  // The search resumes behind the inserted number: for 10, "+[VALUE] XP" matches at 1, continues
  // at 3 and ends as "+10 XP".
  for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
    text.replace(at, tag.size(), value);
  return text;
}

void CreatureXP::Died(Creature* creature, eng::Vec2 pos) {
  if (!_xpSystem) return;
  eng::Vec2 at = pos;
  if (const auto* enemy = dynamic_cast<const AITemplate*>(creature))
    if (const Creature* target = enemy->GetTargetCreature()) at = target->transform().position2();
  if (LevelHitFeedback* feedback = LevelHitFeedback::script()) {
    LevelHitFeedbackGfx* popUp = feedback->Add(feedback->gfxXPGain.Get(), eng::Vec3{at.x, at.y + 1, 0});
    if (auto* withText = dynamic_cast<LevelHitFeedbackWithText*>(popUp))
      withText->SetText(PopUpText(_xpAmount));
  }
  _xpSystem->GiveXP(_xpAmount, false);
  if (_xpStat) _xpStat->Add(static_cast<float>(_xpAmount));
}

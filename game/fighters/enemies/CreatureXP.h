#pragma once
// The XP an enemy grants when it dies: a pop-up "General/AmountXP" (its "[VALUE]" replaced by the
// amount) one unit above the fighter the enemy was after, then the XP and the statistic. Without an
// XP store nothing at all happens. The looked-up text is kept for the rest of the run.
#include <string>

#include "engine/core/Component.h"
#include "game/fighters/body/IDeath.h"
#include "game/modes/Stat.h"
#include "game/progression/xp/XPSystem.h"

class CreatureXP : public eng::Component, public IDeath {
  ENG_TYPE(CreatureXP, eng::Component)

  static constexpr const char* TERM = "General/AmountXP";
  static constexpr const char* VALUE_TAG = "[VALUE]";
  // The pop-up's text while the term has no translation in the current language.
  static constexpr const char* FALLBACK_TEXT = "+[VALUE] XP";

  int _xpAmount = 10;
  Stat* _xpStat = nullptr;
  XPSystem* _xpSystem = nullptr;

  // Shared by every instance for the run; filled by the first grant.
  static inline std::string _translation;

  void Fields(eng::FieldVisitor& v) {
    v("_xpAmount", _xpAmount);
    v("_xpStat", _xpStat);
    v("_xpSystem", _xpSystem);
  }

  // The pop-up stands above the dead enemy's target; for a creature with no target (not an enemy,
  // or no player in the scene) above the place of death.
  void Died(Creature* creature, eng::Vec2 pos) override;
  // The pop-up text for `amount`.
  static std::string PopUpText(int amount);
};

#include "game/ui/hud/XPBar.h"

#include "engine/storage/Prefs.h"

int XPBar::LastTimeShowedXP() {
  return eng::Prefs::GetInt(LAST_SHOWED_KEY, 0);
}

void XPBar::SetLastTimeShowedXP(int value) {
  eng::Prefs::SetInt(LAST_SHOWED_KEY, value);
}

/*
 * Writes the attack upgrade's step counted from 1, so step 0 reads "1"; without an attack upgrade
 * the text stays untouched.
 */
#include "game/ui/hud/PlayerAttackPanel.h"

#include <string>

#include "game/progression/upgrades/UpgradeAttack.h"

void PlayerAttackPanel::OnStart() {
  if (!_upgrades || !_upgrades->attack) return;
  const long long level = static_cast<long long>(_upgrades->attack->CurrStep()) + 1;  // no overflow at the last step
  if (eng::Text* text = _textAttack.Get()) text->SetText(std::to_string(level));
}

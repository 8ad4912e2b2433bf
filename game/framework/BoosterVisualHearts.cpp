/*
 * Plays the optional animation when the upgrade is used; without one nothing happens.
 */
#include "game/framework/BoosterVisualHearts.h"

void BoosterVisualHearts::OnUpgradeUsed() {
  if (_useAnimation) _useAnimation->Play();
}

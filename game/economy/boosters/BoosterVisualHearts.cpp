/*
 * Plays the clip through the base's Used subscription; without an animation nothing happens.
 */
#include "game/economy/boosters/BoosterVisualHearts.h"

void BoosterVisualHearts::OnUpgradeUsed() {
  if (_useAnimation) _useAnimation->Play();
}

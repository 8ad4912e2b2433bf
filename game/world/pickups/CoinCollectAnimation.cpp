/*
 * Lets key-frame events trigger the coin's two sounds separately, tolerating an unset reference.
 */
#include "game/world/pickups/CoinCollectAnimation.h"

#include "game/sound/RandomSound.h"

void CoinCollectAnimation::PlayCoinSound() {
  if (RandomSound* s = _coinSound.Get()) s->Play(false);
}

void CoinCollectAnimation::PlayFlySound() {
  if (RandomSound* s = _flySound.Get()) s->Play(false);
}

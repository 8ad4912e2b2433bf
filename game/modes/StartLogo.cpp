/*
 * Starts the letter animation on game start; without a breaker nothing happens.
 */
#include "game/modes/StartLogo.h"

#include "game/modes/breakers/TextBreaker.h"

void StartLogo::OnStartGame() {
  if (TextBreaker* breaker = _textBreaker.Get()) breaker->PlayAnimation();
}

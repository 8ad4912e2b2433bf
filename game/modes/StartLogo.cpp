#include "game/modes/StartLogo.h"

#include "game/modes/TextBreaker.h"

void StartLogo::OnStartGame() {
  if (TextBreaker* breaker = _textBreaker.Get()) breaker->PlayAnimation();
}

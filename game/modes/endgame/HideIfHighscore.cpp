#include "game/modes/endgame/HideIfHighscore.h"

#include "engine/core/GameObject.h"
#include "game/modes/RulesSinglePlayerWithHighscore.h"

void HideIfHighscore::Show() {
  StateControllerConnection::Show();
  if (RulesSinglePlayerWithHighscore* rules = _rules.Get(); rules && rules->IsNewHighscore())
    gameObject().SetActive(false);
}

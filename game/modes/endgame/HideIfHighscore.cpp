/*
 * Checks for a new best each time its states show; without highscore rules in the scene the cast
 * gives null and the object stays as it is.
 */
#include "game/modes/endgame/HideIfHighscore.h"

#include "engine/core/GameObject.h"
#include "game/modes/RulesSinglePlayerWithHighscore.h"

void HideIfHighscore::Show() {
  StateControllerConnection::Show();
  // None set: the scene's rules.
  if (!_rules) _rules.Reset(dynamic_cast<RulesSinglePlayerWithHighscore*>(GameRules::script()));
  if (RulesSinglePlayerWithHighscore* rules = _rules.Get(); rules && rules->IsNewHighscore())
    gameObject().SetActive(false);
}

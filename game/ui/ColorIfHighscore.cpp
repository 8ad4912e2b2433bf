/*
 * Recolours the image when it is shown after a new highscore.
 */
#include "game/ui/ColorIfHighscore.h"

void ColorIfHighscore::Show() {
  StateControllerConnection::Show();
  // The cast gives null under other game rules; the colour then stays and the next Show looks
  // again.
  if (!_rules) _rules.Reset(dynamic_cast<RulesSinglePlayerWithHighscore*>(GameRules::script()));
  const RulesSinglePlayerWithHighscore* rules = _rules.Get();
  if (!rules || !rules->IsNewHighscore()) return;
  if (eng::Graphic* image = _image.Get()) image->SetColor(_color);
}

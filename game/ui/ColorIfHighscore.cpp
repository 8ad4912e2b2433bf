#include "game/ui/ColorIfHighscore.h"

void ColorIfHighscore::Show() {
  StateControllerConnection::Show();
  const RulesSinglePlayerWithHighscore* rules = _rules.Get();
  if (!rules || !rules->IsNewHighscore()) return;
  if (eng::Image* image = _image.Get()) image->SetColor(_color);
}

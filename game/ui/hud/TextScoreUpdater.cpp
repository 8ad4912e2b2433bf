/*
 * Shows the followed player's score and recolours it when a highscore is beaten. OnCreate takes
 * the player from the controller, and OnStart tries again if there was none; the base class then
 * routes score changes to UpdateToScore. OnStart also hooks the two highscore events of the rules
 * to the colour methods, and OnDestroy removes both.
 */
#include "game/ui/hud/TextScoreUpdater.h"

#include "engine/tween/Tweens.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/utils/StringUtils.h"
#include "game/modes/RulesSinglePlayerWithHighscore.h"
#include "game/modes/ScoreItem.h"

PlayerController* TextScoreUpdater::Controller() const {
  return _playerController ? _playerController.Get() : PlayerController::script();
}

void TextScoreUpdater::OnCreate() {
  if (PlayerController* controller = Controller()) SetPlayer(controller->GetPlayer());
}

void TextScoreUpdater::OnStart() {
  if (!player)
    if (PlayerController* controller = Controller()) SetPlayer(controller->GetPlayer());
  ScoreUpdater::OnStart();
  // Under other game rules the cast gives null, so no highscore events are hooked and the colour
  // stays as it is.
  if (!_rules) _rules.Reset(dynamic_cast<RulesSinglePlayerWithHighscore*>(GameRules::script()));
  if (RulesSinglePlayerWithHighscore* rules = _rules.Get()) {
    rules->ScoreWasBeat.Remove(this, &TextScoreUpdater::OnSetHighscoreColor);
    rules->ScoreWasBeat.Add(this, &TextScoreUpdater::OnSetHighscoreColor);
    rules->DailyScoreWasBeat.Remove(this, &TextScoreUpdater::OnSetDailyHighscoreColor);
    rules->DailyScoreWasBeat.Add(this, &TextScoreUpdater::OnSetDailyHighscoreColor);
  }
  if (_text) _text->SetText("0");
}

void TextScoreUpdater::OnDestroy() {
  ScoreUpdater::OnDestroy();
  if (RulesSinglePlayerWithHighscore* rules = _rules.Get()) {
    rules->ScoreWasBeat.Remove(this, &TextScoreUpdater::OnSetHighscoreColor);
    rules->DailyScoreWasBeat.Remove(this, &TextScoreUpdater::OnSetDailyHighscoreColor);
  }
}

void TextScoreUpdater::UpdateToScore() {
  if (_text) {
    eng::Tweens::KillTarget(_text->gameObject());
    // A tween killed midway can leave the text at an in-between scale, hence the reset to 1.
    _text->transform().SetLocalScale(eng::Vec2(1, 1));
    ScoreItem* score = ScoreOf(player.Get());
    _text->SetText(Tarnwick::Utils::StringUtils::FormatAsCoins(score ? score->GetScore() : 0.0f));
  }
  if (_animation) {
    // Stopped first so that the clip starts over when scores arrive faster than it plays.
    _animation->Stop();
    _animation->Play("ScoreIncrease");
  }
}

void TextScoreUpdater::OnSetHighscoreColor() {
  if (_text) _text->SetColor(colorHighscore);
}

void TextScoreUpdater::OnSetDailyHighscoreColor() {
  if (_text) _text->SetColor(colorDailyHighscore);
}

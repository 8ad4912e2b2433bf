/*
 * Counts a score text up from 0 to the player's score. Show reads the target once and starts a
 * tween that writes each value through SetScore, which also plays the tick; the tween's end calls
 * CountComplete for the celebration and the punch.
 */
#include "game/modes/score/PlayerScore.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/modes/RulesSinglePlayerWithHighscore.h"
#include "game/modes/ScoreItem.h"
#include "game/online/ScoreFormatter.h"

void PlayerScore::Fields(eng::FieldVisitor& v) {
  v("_scoreText", _scoreText);
  v("_playerController", _playerController);
  v("_formatter", _formatter);
  v("_count", _count);
  v("_rules", _rules);
  v("_celebrationEffect", _celebrationEffect);
}

// Falls back to the scene's controller when none is set; a missing link anywhere in the chain
// reads as 0.
float PlayerScore::PlayerScoreValue() const {
  PlayerController* players = _playerController ? _playerController.Get() : PlayerController::script();
  Player* player = players ? players->GetPlayer() : nullptr;
  ScoreItem* item = player ? player->scoreItem.Get() : nullptr;
  return item ? item->GetScore() : 0.0f;
}

void PlayerScore::Show() {
  StateControllerConnection::Show();
  // The cast gives null under other rules, and CountComplete then leaves out the celebration.
  if (!_rules) _rules.Reset(dynamic_cast<RulesSinglePlayerWithHighscore*>(GameRules::script()));
  // An earlier count must end first, or it would go on writing its own values over the new one.
  _tweener.Kill();
  SetScore(0);
  const float target = PlayerScoreValue();
  // 10 points take 2 s; from 15 points on the 3 s cap holds.
  const float duration = std::min(std::max(target, 0.0f) * 0.2f, MAX_COUNT_TIME);
  eng::Ref<PlayerScore> self(this);
  _tweener = eng::Tweens::To([self] { return self ? self->Score() : 0.0f; },
                             [self](float value) {
                               if (self) self->SetScore(value);
                             },
                             target, duration)
                 .SetTarget(this)
                 .SetDelay(COUNT_DELAY)
                 .SetEase(eng::Ease::OutCubic)
                 .OnComplete([self] {
                   if (self) self->CountComplete();
                 });
}

void PlayerScore::SetScore(float value) {
  // Must run before _score is overwritten: 3.2 to 3.9 is silent, 3.9 to 4.1 ticks.
  if (_count && std::floor(value) != std::floor(_score)) _count->Play();
  _score = value;
  if (eng::Text* text = _scoreText.Get())
    text->SetText(_formatter ? _formatter->GetWellFormatted(value) : std::to_string(static_cast<int>(value)));
}

void PlayerScore::CountComplete() {
  if (RulesSinglePlayerWithHighscore* rules = _rules.Get(); rules && rules->IsNewHighscore())
    if (eng::ParticleSystem* effect = _celebrationEffect.Get()) effect->Play();
  if (eng::Text* text = _scoreText.Get()) eng::Tweens::PunchScale(*text, eng::Vec2(0.2f, 0.2f), 0.5f, 8, 1);
}

void PlayerScore::OnDestroy() {
  StateControllerConnection::OnDestroy();
  // The punch tween is not kept in a member, so it is ended through its target.
  if (eng::Text* text = _scoreText.Get()) eng::Tweens::KillTarget(*text);
  _tweener.Kill();
}

/*
 * Keeps one score subscription, on whichever player `_player` holds, and replays the multiplier
 * clip from it. SetPlayer moves the subscription, OnCreate makes the first one, OnStart retries
 * for a player that came later and OnDestroy removes it.
 */
#include "game/ui/hud/TextScoreUpdaterMultiplier.h"

#include <string>

#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/KillComboMeter.h"

// Removes before adding, so repeated calls leave one handler, not two. Does nothing without a
// player or score item.
void TextScoreUpdaterMultiplier::Subscribe(bool on) {
  Player* p = _player.Get();
  ScoreItem* score = p ? p->scoreItem.Get() : nullptr;
  if (!score) return;
  score->ScoreUpdate.Remove(this, &TextScoreUpdaterMultiplier::UpdateToScore);
  if (on) score->ScoreUpdate.Add(this, &TextScoreUpdaterMultiplier::UpdateToScore);
}

void TextScoreUpdaterMultiplier::SetPlayer(Player* newPlayer) {
  if (!newPlayer) return;
  // Must come before the Reset: Subscribe works on `_player`, so afterwards the old player would
  // keep the handler.
  Subscribe(false);
  _player.Reset(newPlayer);
  Subscribe(true);
}

void TextScoreUpdaterMultiplier::OnCreate() {
  PlayerController* controller = _playerController ? _playerController.Get() : PlayerController::script();
  if (controller)
    SetPlayer(controller->GetPlayer());
  else
    Subscribe(true);
}

void TextScoreUpdaterMultiplier::OnStart() {
  if (!_player)
    if (PlayerController* controller = PlayerController::script()) SetPlayer(controller->GetPlayer());
  // In 64 bits: a counter at the 32-bit limit plus 2 cannot overflow.
  long long counter = _multiplier ? _multiplier->Amount() : 0;
  // A missing counter counts as 0 and gives "2X"; a counter of 3 gives "5X".
  if (_multiplierText) _multiplierText->SetText(std::to_string(counter + 2) + "X");
}

void TextScoreUpdaterMultiplier::OnDestroy() {
  Subscribe(false);
}

void TextScoreUpdaterMultiplier::UpdateToScore() {
  SpecialMeter* meter = _specialMeter ? _specialMeter.Get() : SpecialMeter::script();
  if (!meter || !meter->IsMultiplierActive() || !_multiplierAnim) return;
  // Stopping first lets the clip start over when scores follow quickly.
  _multiplierAnim->Stop();
  _multiplierAnim->Play("SpecialMeterScoreEffect");
}

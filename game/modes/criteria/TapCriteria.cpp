/*
 * Counts the Move events of the player's ArrowMovement against maxTaps. SetRules has to come
 * before OnStart, which subscribes only to a movement that is already set.
 */
#include "game/modes/criteria/TapCriteria.h"

#include <climits>
#include <string>

#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/utils/StringUtils.h"
#include "game/modes/GameRules.h"

void TapCriteria::SetRules(GameRules* rules) {
  PlayerController* players = rules ? rules->playerController.Get() : nullptr;
  Player* player = players ? players->GetPlayer() : nullptr;
  arrowMovement.Reset(player ? player->movement.Get() : nullptr);
}

void TapCriteria::OnStart() {
  WasFulfilled();
  if (ArrowMovement* movement = arrowMovement.Get()) {
    // Kept apart from arrowMovement, so OnDestroy unsubscribes from the movement really followed
    // even if SetRules ran again.
    _followed.Reset(movement);
    movement->Move.Add(this, &TapCriteria::OnMove);
  }
}

void TapCriteria::OnDestroy() {
  if (ArrowMovement* movement = _followed.Get()) movement->Move.Remove(this, &TapCriteria::OnMove);
  _followed.Reset();
}

void TapCriteria::OnMove() {
  // With maxTaps 2, the third push makes taps 3 and fails. Stopping at INT_MAX avoids signed
  // overflow.
  if (taps < INT_MAX) ++taps;
  if (taps > maxTaps) DispatchFailed();
}

std::string TapCriteria::GetDescription() const {
  return Tarnwick::Utils::StringUtils::ReplaceAll(TranslatedDescription(), "[MAX_TAPS]", std::to_string(maxTaps));
}

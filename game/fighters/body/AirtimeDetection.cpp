/*
 * Trigger callbacks only flip the flying flag; the physics step turns it into an air time and a
 * record.
 */
#include "game/fighters/body/AirtimeDetection.h"

#include "game/fighters/player/Player.h"
#include "game/modes/Stat.h"

void AirtimeDetection::Fields(eng::FieldVisitor& v) {
  v("character", character);
  v("_longestAirTime", _longestAirTime);
}

void AirtimeDetection::OnTriggerEnter(eng::Collider2D&) {
  _isFlying = false;
}

void AirtimeDetection::OnTriggerExit(eng::Collider2D&) {
  _isFlying = true;
}

void AirtimeDetection::FixedUpdateWithPause() {
  if (Player* player = character.Get(); player && player->HasDied()) return;
  if (!_isFlying) {
    _airTime = 0;
    return;
  }
  _airTime += deltaTime;
  // The record rises during the flight, not at landing: with 3 stored, an air time of 3.5 is
  // written at once, while 2.9 changes nothing.
  if (_longestAirTime && _airTime > _longestAirTime->GetAmount()) _longestAirTime->SetAmount(_airTime);
}

/*
 * Keeps a timer that UpdateWithPause advances and the player's Move event sets back to zero.
 * Crossing the limit or moving again goes through DispatchInactive and DispatchActive, which raise
 * an event only when isInactive really changes.
 */
#include "game/modes/inactivity/InactivityDetection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"

void InactivityDetection::Fields(eng::FieldVisitor& v) { v("playerController", playerController); }

void InactivityDetection::OnStart() {
  Pauseable::OnStart();
  PlayerController* players = playerController ? playerController.Get() : PlayerController::script();
  Player* player = players ? players->GetPlayer() : nullptr;
  ArrowMovement* movement = player ? player->movement.Get() : nullptr;
  // Without a movement nothing could ever reset the timer; the component only warns and follows
  // nothing.
  if (!movement) {
    eng::Debug::LogWarning("InactivityDetection on " + gameObject().name + ": no player movement to follow");
    return;
  }
  _movement.Reset(movement);
  movement->Move.Add(this, &InactivityDetection::OnMove);
}

void InactivityDetection::OnDestroy() {
  Pauseable::OnDestroy();
  if (ArrowMovement* movement = _movement.Get()) movement->Move.Remove(this, &InactivityDetection::OnMove);
}

void InactivityDetection::UpdateWithPause() {
  timeSinceLastMove += deltaTime;
  // Holds on every update past the limit, for example at 4.01 and again at 4.03 seconds; the
  // isInactive test in DispatchInactive keeps the event to one.
  if (timeSinceLastMove >= timeToInactive) DispatchInactive();
}

void InactivityDetection::DispatchInactive() {
  if (isInactive) return;
  // Changed before the event is raised, so a listener that reads isInactive sees the new state.
  isInactive = true;
  Inactive();
}

void InactivityDetection::DispatchActive() {
  if (!isInactive) return;
  isInactive = false;
  Active();
}

void InactivityDetection::OnMove() {
  timeSinceLastMove = 0;
  DispatchActive();
}

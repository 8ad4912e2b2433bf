/*
 * Subscribes a component to a ladder's Changed event at its start and unsubscribes it when
 * destroyed.
 */
#include "game/progression/rewards/RewardLadderConnection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progression/rewards/RewardLadder.h"

void RewardLadderConnection::OnStart() {
  if (!ladder) {
    eng::Debug::LogWarning(gameObject().name + ": " + GetType().name + " without a ladder follows nothing");
    return;
  }
  ladder->Changed.Add(this, &RewardLadderConnection::OnChanged);
  // The event reports only later changes, so the level already reached is delivered by this direct
  // call.
  OnChanged();
}

void RewardLadderConnection::OnDestroy() {
  if (ladder) ladder->Changed.Remove(this);
}

void RewardLadderConnection::Fields(eng::FieldVisitor& v) {
  v("ladder", ladder);
}

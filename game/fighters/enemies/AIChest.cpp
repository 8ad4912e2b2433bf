/*
 * Saves up sensing time and spends 0.4 s of it on each hop, whose direction depends on how far the
 * chest is from its spot sideways.
 */
#include "game/fighters/enemies/AIChest.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

float AIChest::GetDeltaXToFavoritePos() const {
  const eng::Rigidbody2D* body = thisRigidbody.Get();
  const float x = body ? body->position().x : transform().position2().x;
  const eng::GameObject* spot = favoritePos.Get();
  return (spot ? spot->transform().position2().x : startPosition.x) - x;
}

float AIChest::GetDistXToFavoritePos() const {
  return std::fabs(GetDeltaXToFavoritePos());
}

void AIChest::UpdateWhileAlive() {
  AITemplate::UpdateWhileAlive();
  if (!isWithinReach || !isWithinTerritory) return;
  // Time out of reach or territory isn't counted but isn't lost either: the count resumes where it
  // stopped.
  _timeSinceLastBurst += deltaTime;
  if (_timeSinceLastBurst < HOP_INTERVAL) return;
  MoveToFavovitePosition();
  // The interval is spent even if the chest was in the air and didn't hop. The rest carries over:
  // 0.43 s leaves 0.03 s.
  _timeSinceLastBurst -= HOP_INTERVAL;
}

void AIChest::MoveToFavovitePosition() {
  if (!Grounded()) return;
  // With the spot at x 10 and the chest at x 3, the distance 7 exceeds 5 and the push is +300
  // sideways.
  if (GetDistXToFavoritePos() > HOME_RANGE)
    AddOwnForce({GetXDirectionToFavoritePos() * 300, eng::Random::Range(400.0f, 500.0f)});
  else
    AddOwnForce({-GetXDirectionToTarget() * 100, 350});
}

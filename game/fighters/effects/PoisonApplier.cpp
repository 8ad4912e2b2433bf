/*
 * Keeps no poison state itself: each new contact just calls Apply on the receiver, which runs the
 * effect.
 */
#include "game/fighters/effects/PoisonApplier.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "game/fighters/effects/PoisonReceiver.h"

void PoisonApplier::OnCollisionEnter(const eng::Collision2D& collision) {
  eng::GameObject* other = collision.gameObject();
  if (!other) return;
  if (auto* receiver = other->GetComponent<PoisonReceiver>()) receiver->Apply();
}

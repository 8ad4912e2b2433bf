/*
 * Locks the loot at the start and listens to the fighter's push receiver. The first push from an
 * object carrying a Player ends the subscription, detaches and launches the loot, and starts
 * Pickup, which waits briefly before unlocking and collecting it.
 */
#include "game/world/pickups/CharacterLoot.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/fighters/player/Player.h"
#include "game/world/pickups/Collectable.h"

void CharacterLoot::Fields(eng::FieldVisitor& v) {
  v("_rigidbody", _rigidbody);
}

void CharacterLoot::OnStart() {
  Pauseable::OnStart();
  if (PushForceReceiver* r = gameObject().GetComponentInParent<PushForceReceiver>()) {
    r->ForceReceived.Add(this, &CharacterLoot::ForceReceived);
    _pushReceiver.Reset(r);
  }
  _collectable.Reset(gameObject().GetComponentInChildren<Collectable>(true));
  if (Collectable* loot = _collectable.Get()) loot->canBeCollected = false;
}

void CharacterLoot::OnDestroy() {
  Pauseable::OnDestroy();
  if (PushForceReceiver* r = _pushReceiver.Get()) r->ForceReceived.Remove(this, &CharacterLoot::ForceReceived);
  _pushReceiver.Reset();
}

void CharacterLoot::ForceReceived(float, eng::Vec2 velocity, float, float, eng::GameObject* other) {
  if (!other || !other->GetComponent<Player>()) return;
  // Unsubscribing first means a second push can neither launch the loot again nor start another
  // Pickup.
  if (PushForceReceiver* r = _pushReceiver.Get()) r->ForceReceived.Remove(this, &CharacterLoot::ForceReceived);
  _pushReceiver.Reset();
  _loose = true;
  // Detached before the launch, so the flight no longer follows the fighter's movement.
  transform().SetParent(nullptr, true);
  if (eng::Rigidbody2D* body = _rigidbody.Get()) {
    body->SetBodyType(eng::RigidbodyType2D::Dynamic);
    // A body that rode unsimulated on its fighter comes to life where the loot now is.
    body->SetSimulated(true);
    // Only the sideways part of the push counts: a velocity.x of -10 gives a force of -300, while
    // the lift is random between 400 and 800.
    body->AddForce({velocity.x * 30, eng::Random::Range(400.0f, 800.0f)});
  }
  StartRoutine(Pickup());
}

eng::Routine CharacterLoot::Pickup() {
  float passed = 0;
  while (true) {
    // Time is added before the test, so with frames of 0.04 s the sum goes 0.04, 0.08, 0.12 and
    // the third pass collects.
    passed += deltaTime;
    if (passed >= _pickupTime) break;
    co_await eng::NextFrame();
  }
  if (Collectable* loot = _collectable.Get()) {
    // Lifts the lock set in OnStart before asking the loot to collect itself.
    loot->canBeCollected = true;
    loot->Collect(nullptr);
  }
}

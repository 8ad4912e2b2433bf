/*
 * Listens to a push receiver and, on the first push from an object carrying a Player, runs the
 * whole break inside that one callback. OnStart opens the subscription and OnDestroy closes it.
 */
#include "game/world/hazards/DestructibleBox.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/framework/utils/MathUtils.h"
#include "game/sound/RandomSound.h"

void DestructibleBox::Fields(eng::FieldVisitor& v) {
  v("_boxPieces", _boxPieces);
  v("_balloon", _balloon);
  v("_soundBreakBox", _soundBreakBox);
  v("_pushForceReceiver", _pushForceReceiver);
  v("_lit", _lit);
  v("_wasBroken", _wasBroken);
}

void DestructibleBox::OnStart() {
  Pauseable::OnStart();
  if (PushForceReceiver* receiver = _pushForceReceiver.Get()) {
    receiver->ForceReceived.Add(this, &DestructibleBox::OnForceReceived);
    // Keeps the receiver actually subscribed to, so OnDestroy unsubscribes from that one even if
    // _pushForceReceiver has been pointed elsewhere since.
    _subscribed = receiver;
  }
}

void DestructibleBox::OnDestroy() {
  if (PushForceReceiver* receiver = _subscribed.Get())
    receiver->ForceReceived.Remove(this, &DestructibleBox::OnForceReceived);
  _subscribed = nullptr;
  Pauseable::OnDestroy();
}

void DestructibleBox::PlaySoundBreakBox() {
  if (_soundBreakBox) _soundBreakBox->Play();
}

void DestructibleBox::OnForceReceived(float angle, eng::Vec2, float force, float, eng::GameObject* other) {
  if (_wasBroken || !other || !other->GetComponent<Player>()) return;
  // Set before any piece, balloon or listener is touched, so a further push arriving during the
  // break stops at the check above.
  _wasBroken = true;
  if (_lit) _lit->SetActive(false);
  PlaySoundBreakBox();
  eng::Transform* parent = transform().parent();
  for (const eng::Ref<eng::Rigidbody2D>& piece : _boxPieces) {
    eng::Rigidbody2D* body = piece.Get();
    if (!body) continue;
    body->gameObject().SetActive(true);
    body->AddForce(MathUtils::GetForceFromAngle(angle, force));
    body->AddTorque(eng::Random::Range(-MAX_PIECE_TORQUE, MAX_PIECE_TORQUE));
    // A piece left under the box would be destroyed with it below, so it moves to the box's own
    // parent and keeps its place in the world.
    body->transform().SetParent(parent, true);
  }
  // The balloon is held as a plain component, so its method is found by name and this code needs
  // no balloon type.
  if (eng::Component* balloon = _balloon.Get()) eng::CallMethod(*balloon, "ExplodeBalloon");
  if (onCollected.hasSubscribers()) onCollected.Invoke();
  eng::Destroy(&gameObject());
}

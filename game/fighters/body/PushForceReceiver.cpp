/*
 * Each push goes through ApplyForce, which first breaks off a piece and then raises ForceReceived,
 * on which any PushForcePiece throws its own body. Both kinds of piece fly through the shared
 * Throw. The list shrinks with each push until Revert restores the copy taken in OnCreate.
 */
#include "game/fighters/body/PushForceReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/eating/EatEffectBreakOff.h"
#include "game/framework/utils/MathUtils.h"

void PushForceReceiver::OnCreate() {
  _authoredTargets = _targets;
}

void PushForceReceiver::Revert() {
  _targets = _authoredTargets;
}

void PushForceReceiver::Throw(eng::Rigidbody2D& body, float angle) {
  // The lift is added whatever the angle, so a level push still sends the piece upwards.
  body.AddForce(MathUtils::GetForceFromAngle(angle, THROW_FORCE) + eng::Vec2{0, THROW_LIFT});
  body.AddTorque(eng::Random::Range(-THROW_TORQUE, THROW_TORQUE));
}

void PushForceReceiver::BreakOffEffect(float angle) {
  if (_targets.empty()) return;
  const auto index = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(_targets.size())));
  // Copied before the erase, which would invalidate a reference into the list. A piece that no
  // longer exists still uses up the push.
  eng::Ref<EatEffectBreakOff> piece = _targets[index];
  _targets.erase(_targets.begin() + static_cast<std::ptrdiff_t>(index));
  if (EatEffectBreakOff* p = piece.Get()) {
    p->DealDamage(BREAK_OFF_DAMAGE);
    if (eng::Rigidbody2D* body = p->body()) Throw(*body, angle);
  }
}

void PushForceReceiver::ApplyForce(float angle, eng::Vec2 velocity, float force, float forceRatio,
                                   eng::GameObject* other) {
  BreakOffEffect(angle);
  ForceReceived.Invoke(angle, velocity, force, forceRatio, other);
}

void PushForcePiece::OnStart() {
  if (auto* r = _pushForceReceiver.Get()) r->ForceReceived.Add(this, &PushForcePiece::OnForceReceived);
}

void PushForcePiece::OnDestroy() {
  // The receiver may be gone before its piece, hence the check.
  if (auto* r = _pushForceReceiver.Get()) r->ForceReceived.Remove(this, &PushForcePiece::OnForceReceived);
}

void PushForcePiece::OnForceReceived(float angle, eng::Vec2, float, float, eng::GameObject*) {
  if (auto* body = gameObject().GetComponent<eng::Rigidbody2D>()) PushForceReceiver::Throw(*body, angle);
}

#include "game/fighters/body/PushForceReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/framework/utils/MathUtils.h"

void PushForceReceiver::ApplyForce(float angle, eng::Vec2 velocity, float force, float forceRatio,
                                   eng::GameObject* other) {
  BreakOffEffect(angle);
  ForceReceived.Invoke(angle, velocity, force, forceRatio, other);
}

void PushForcePiece::OnStart() {
  if (auto* r = _pushForceReceiver.Get()) r->ForceReceived.Add(this, &PushForcePiece::OnForceReceived);
}

void PushForcePiece::OnDestroy() {
  if (auto* r = _pushForceReceiver.Get()) r->ForceReceived.Remove(this, &PushForcePiece::OnForceReceived);
}

void PushForcePiece::OnForceReceived(float angle, eng::Vec2, float, float, eng::GameObject*) {
  auto* body = gameObject().GetComponent<eng::Rigidbody2D>();
  if (!body) return;
  body->AddForce(MathUtils::GetForceFromAngle(angle, 700) + eng::Vec2{0, 500});
  body->AddTorque(eng::Random::Range(-200.0f, 200.0f));
}

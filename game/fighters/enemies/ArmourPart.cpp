#include "game/fighters/enemies/ArmourPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "game/framework/utils/MathUtils.h"

void ArmourPart::OnStart() {
  if (!body) body.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  eng::Transform* parent = transform().parent();
  _originalParent.Reset(parent ? &parent->gameObject() : nullptr);
  _originalPosition = transform().localPosition();
  _originalRotation = transform().localRotation();
  _originalLayer = body ? body->gameObject().layer() : gameObject().layer();
  Hold();
}

void ArmourPart::Hold() {
  if (eng::Rigidbody2D* b = body.Get()) {
    b->SetBodyType(eng::RigidbodyType2D::Static);
    b->SetSimulated(false);
  }
}

void ArmourPart::BreakOff(float angle, float forceRatio) {
  if (!_isAttached) return;
  if (eng::Animation* a = targetAnimation.Get()) a->Play();
  _isAttached = false;
  eng::Rigidbody2D* b = body.Get();
  if (b) b->SetBodyType(eng::RigidbodyType2D::Dynamic);
  const int loose = eng::LayerMask::NameToLayer(LOOSE_LAYER);
  if (loose >= 0)
    (b ? b->gameObject() : gameObject()).SetLayer(loose);
  else
    eng::Debug::LogWarning(std::string("ArmourPart: no physics layer named \"") + LOOSE_LAYER +
                           "\"; the loose part keeps its layer. Name one in the project's layers.");
  transform().SetParent(nullptr, true);
  if ((b = body.Get())) {
    b->SetSimulated(false);
    b->SetSimulated(true);
    b->AddForce(MathUtils::GetForceFromAngle(angle, forceRatio * BREAK_FORCE) + eng::Vec2{0, BREAK_LIFT});
    b->AddTorque(eng::Random::Range(-BREAK_TORQUE, BREAK_TORQUE));
  }
}

void ArmourPart::Attach() {
  if (_isAttached) return;
  _isAttached = true;
  Hold();
  eng::GameObject* parent = _originalParent.Get();
  transform().SetParent(parent ? &parent->transform() : nullptr, false);
  (body ? body->gameObject() : gameObject()).SetLayer(_originalLayer);
  transform().SetLocalPosition(_originalPosition);
  transform().SetLocalRotation(_originalRotation);
}

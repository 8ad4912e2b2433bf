/*
 * Frees the prop from its parent and its body from the simulation's forces, remembering the old
 * parent and body type, then places it each step at a point computed from the start and the total
 * time passed, so step errors do not add up.
 */
#include "game/world/hazards/SinkScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

void SinkScript::OnStart() {
  Pauseable::OnStart();
  _body = gameObject().GetComponent<eng::Rigidbody2D>();
  eng::Transform* parent = transform().parent();
  _parent = parent ? &parent->gameObject() : nullptr;
  if (eng::Rigidbody2D* body = _body.Get()) {
    _type = body->bodyType();
    body->SetBodyType(eng::RigidbodyType2D::Kinematic);
  }
  transform().SetParent(nullptr, true);
  _sinkFrom = transform().position2();
  _rotation = transform().rotation();
}

float SinkScript::Progress() const {
  // A zero or negative time glides at the first step.
  const float share = time > 0 ? std::min(_accumulatedTime / time, 1.0f) : 1.0f;
  // With time 2, 0.5 s gives a share of 0.25 and a progress of about 0.15; 1 s gives 0.5.
  return (1 - std::cos(eng::PI * share)) / 2;
}

void SinkScript::FixedUpdateWithPause() {
  _accumulatedTime += deltaTimeFixed;
  // Once the share reaches 1 this stays the end point, which is written again on every further
  // step.
  const eng::Vec2 at = _sinkFrom + distance * Progress();
  if (eng::Rigidbody2D* body = _body.Get()) {
    body->SetPosition(at);
    body->SetRotation(_rotation);
  } else {
    transform().SetPosition(at);
    transform().SetRotation(_rotation);
  }
}

void SinkScript::RestoreSettings() {
  eng::Rigidbody2D* body = _body.Get();
  if (!body) return;
  body->SetBodyType(_type);
  // A parent destroyed in the meantime gives null, and the prop stays at the scene root.
  eng::GameObject* parent = _parent.Get();
  transform().SetParent(parent ? &parent->transform() : nullptr, true);
}

/*
 * Moves the gull in straight steps toward a marker object, while a countdown decides when the
 * marker jumps to a new random point. OnStart first frees the marker from the gull, since a marker
 * carried along by the gull would keep its distance. Movement and countdown share the pause-aware
 * deltaTime.
 */
#include "game/world/props/Seagul.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void Seagul::Fields(eng::FieldVisitor& v) {
  v("target", target);
  v("speed", speed);
  v("areaWidth", areaWidth);
  v("areaHeight", areaHeight);
}

void Seagul::OnStart() {
  Pauseable::OnStart();
  if (eng::GameObject* marker = target.Get()) marker->transform().SetParent(transform().parent(), true);
  transform().SetPosition(GetRandomTargetPosition());
  PickNewTarget();
}

void Seagul::OnDestroy() {
  Pauseable::OnDestroy();
  if (eng::GameObject* marker = target.Get()) eng::Destroy(marker);
}

void Seagul::PickNewTarget() {
  _moveTargetTime = GetTimeToMoveTarget();
  if (eng::GameObject* marker = target.Get()) marker->transform().SetLocalPosition(GetRandomTargetPosition());
}

float Seagul::GetTimeToMoveTarget() const {
  return eng::Random::Range(4.0f, 20.0f);
}

eng::Vec2 Seagul::GetRandomTargetPosition() const {
  return {eng::Random::Range(-areaWidth / 2, areaWidth / 2),
          eng::Random::Range(-areaHeight / 2, areaHeight / 2)};
}

void Seagul::UpdateWithPause() {
  _moveTargetTime -= deltaTime;
  // The countdown ignores arrival, so a gull that reaches its marker early waits there.
  if (_moveTargetTime <= 0) PickNewTarget();
  eng::GameObject* marker = target.Get();
  if (!marker) return;
  const eng::Vec2 at = transform().position2();
  const eng::Vec2 to = marker->transform().position2();
  const eng::Vec2 d = to - at;
  const float step = speed * deltaTime;
  const float length = d.length();
  // Within one step the gull lands exactly on the marker instead of overshooting. At speed 1 and
  // deltaTime 0.02, a marker 5 away comes 0.02 closer.
  transform().SetPosition(length <= step || length == 0 ? to : at + d * (step / length));
}

/*
 * Hides the ray template, then runs two routines side by side: Burst adds the rays to the
 * container and ends, Spin turns the container without end. Rays added later join the rotation
 * already reached, since their angles are local to the container.
 */
#include "game/world/effects/StarEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

void StarEffect::OnStart() {
  if (_starPart) _starPart->SetActive(false);
  StartRoutine(Burst());
  StartRoutine(Spin());
}

// Rays 0 to 3 stand at -9, 27, -45 and 63 degrees. The last two, at -153 and 171, are also 36
// apart across the half turn.
float StarEffect::RayAngle(int i) {
  const float angle = (static_cast<float>(i) + 0.5f) * 18.0f;
  return i % 2 == 0 ? -angle : angle;
}

eng::Routine StarEffect::Burst() {
  for (int i = 0; i < RAY_COUNT; ++i) {
    // Both references are read again for each ray because the routine waits in between; losing
    // either ends the burst.
    eng::GameObject* part = _starPart.Get();
    eng::GameObject* container = _container.Get();
    if (!part || !container) co_return;
    eng::GameObject* ray = eng::Instantiate(*part, &container->transform());
    // The template was deactivated in OnStart, so the copy is switched on explicitly.
    ray->SetActive(true);
    ray->transform().SetLocalScale(eng::Vec2{0, 0});
    if (auto* sprite = ray->GetComponent<eng::SpriteRenderer>())
      sprite->color = color;
    else if (auto* graphic = ray->GetComponent<eng::Graphic>())
      graphic->SetColor(color);
    ray->transform().SetLocalRotation(RayAngle(i));
    ray->transform().SetLocalPosition(eng::Vec2{0, 0});
    eng::Tweens::Scale(*ray, eng::Vec2{1, 1}, RAY_GROW_TIME).SetEase(eng::Ease::OutBack);
    co_await eng::WaitSeconds(RAY_INTERVAL);
  }
}

eng::Routine StarEffect::Spin() {
  float t = 0;
  while (true) {
    co_await eng::NextFrame();
    t += eng::Time::deltaTime();
    // The angle comes from the total time, so at 30 degrees per second it is 60 after 2 seconds. A
    // missing container is skipped while the time runs on.
    if (eng::GameObject* container = _container.Get())
      container->transform().SetLocalRotation(t * _rotationSpeed);
  }
}

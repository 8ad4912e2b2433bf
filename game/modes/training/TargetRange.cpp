/*
 * Puts up one target at a time at a random angle and raises TooSlow when its time runs out.
 * CreateANewTarget starts each cycle and leaves the angle for GetAngle; it may be called from a
 * TooSlow handler, which is how RulesTraining moves on after a missed target.
 */
#include "game/modes/training/TargetRange.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void TargetRange::Fields(eng::FieldVisitor& v) {
  v("targets", targets);
  v("marker", marker);
  v("spawnEffect", spawnEffect);
}

void TargetRange::CreateANewTarget() {
  // A countdown left running would raise TooSlow early for the new target.
  StopAllRoutines();
  RemoveOldTarget();
  const eng::GameObject* original = targets.empty() ? nullptr : targets.front().Get();
  // Without a template the old target is gone and no countdown starts, so TooSlow is not raised.
  if (!original) {
    eng::Debug::LogError("TargetRange on " + gameObject().name + ": no target template set");
    return;
  }
  eng::GameObject* target = eng::Instantiate(*original);
  angle = eng::Random::Range(0.0f, 180.0f);
  // At an angle of 90 the marker stands 2 units and the target 3 units straight above the range.
  const eng::Vec2 direction = eng::Vec2{1, 0}.Rotated(angle);
  const eng::Vec2 center = transform().position2();
  if (eng::GameObject* m = marker.Get()) {
    m->transform().SetPosition(center + direction * markerDistance);
    m->transform().SetRotation(angle);
  }
  target->transform().SetPosition(center + direction * targetDistance);
  target->SetActive(true);
  if (const eng::GameObject* effect = spawnEffect.Get())
    eng::Instantiate(*effect, eng::Vec3(target->transform().position2(), 0), 0);
  oldTarget.Reset(target);
  StartRoutine(TooSlowCountdown());
}

void TargetRange::RemoveOldTarget() {
  if (eng::GameObject* target = oldTarget.Get()) eng::Destroy(target);
  oldTarget.Reset();
}

eng::Routine TargetRange::TooSlowCountdown() {
  timePassedSinceNew = 0;
  while (timePassedSinceNew < interval) {
    timePassedSinceNew += deltaTime;
    co_await eng::NextFrame();
  }
  // The handlers may start the next countdown (which stops this one) or destroy the range: nothing
  // of this routine runs after the event.
  TooSlow();
}

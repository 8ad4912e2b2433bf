/*
 * Uses animations as gauges. OnStart freezes their states and subscribes to the movement; from
 * then on each ratio event writes the current ratio into the listed animations as normalized time.
 * A full charge comes as a separate event that touches only the sound.
 */
#include "game/fighters/effects/PowerChargeEffect.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/sound/RandomSound.h"

void PowerChargeEffect::Fields(eng::FieldVisitor& v) {
  v("arrowMovement", arrowMovement);
  v("animations", animations);
  v("readySound", readySound);
}

eng::AnimationState* PowerChargeEffect::ActiveState(eng::Animation& animation) {
  // A playing state wins even when it is not the default clip's. The second pass serves an
  // animation that stands stopped; with neither, the result is null and callers skip that
  // animation.
  for (int i = 0; i < animation.stateCount(); ++i)
    if (eng::AnimationState* s = animation.GetState(i); s && s->playing()) return s;
  for (int i = 0; i < animation.stateCount(); ++i)
    if (eng::AnimationState* s = animation.GetState(i); s && animation.clip && s->clip() == animation.clip) return s;
  return nullptr;
}

void PowerChargeEffect::OnStart() {
  for (auto& ref : animations) {
    eng::Animation* a = ref.Get();
    if (!a) continue;
    // The speed is zeroed before Play: with nothing playing yet, ActiveState falls back on the
    // default clip's state, so it is already frozen when it starts.
    if (eng::AnimationState* s = ActiveState(*a)) s->SetSpeed(0);
    a->Play();
  }
  if (ArrowMovement* m = arrowMovement.Get()) {
    m->PowerMoveRatioChange.Add(this, &PowerChargeEffect::OnRatioChange);
    m->PowerMoveDoneCharge.Add(this, &PowerChargeEffect::OnDoneCharge);
    _subscribed.Reset(m);
  }
}

void PowerChargeEffect::OnDestroy() {
  if (ArrowMovement* m = _subscribed.Get()) {
    m->PowerMoveRatioChange.Remove(this, &PowerChargeEffect::OnRatioChange);
    m->PowerMoveDoneCharge.Remove(this, &PowerChargeEffect::OnDoneCharge);
  }
  _subscribed.Reset();
}

void PowerChargeEffect::OnRatioChange() {
  const ArrowMovement* m = _subscribed.Get();
  if (!m) return;
  for (auto& ref : animations)
    if (eng::Animation* a = ref.Get())
      if (eng::AnimationState* s = ActiveState(*a)) {
        // A clip that played to its end stops; it is shown again to follow the next charge.
        if (!s->playing()) a->Play(s->name());
        // Written after a possible Play, so the ratio decides the final position.
        s->SetNormalizedTime(m->GetPowerMoveRatio());
      }
}

void PowerChargeEffect::OnDoneCharge() {
  if (RandomSound* s = readySound.Get()) s->Play();
}

/*
 * Each Move event from the arrow movement starts a routine that drags the attack loop by hand past
 * the current aim. The loop's own speed is zero, so its position comes from the routine. The aim
 * is read once, when the routine starts, and later turns do not bend a swing in progress.
 */
#include "game/fighters/effects/PlayerAnimation.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "game/fighters/controls/Controls.h"
#include "game/fighters/enemies/ArrowMovement.h"

void PlayerAnimation::Fields(eng::FieldVisitor& v) {
  v("_attackAnimation", _attackAnimation);
  v("_celebrationAnimation", _celebrationAnimation);
  v("_arrowMovement", _arrowMovement);
}

void PlayerAnimation::OnStart() {
  CreatureAnimation::OnStart();
  if (eng::Animation* a = _attackAnimation.Get())
    if (eng::AnimationState* loop = a->GetState(ATTACK_LOOP)) loop->SetSpeed(0);
  if (ArrowMovement* m = _arrowMovement.Get()) {
    m->Move.Add(this, &PlayerAnimation::OnMove);
    // Remembered so that OnDestroy unsubscribes from the same object it subscribed to.
    _subscribed.Reset(m);
  }
}

void PlayerAnimation::OnDestroy() {
  CreatureAnimation::OnDestroy();
  if (ArrowMovement* m = _subscribed.Get()) m->Move.Remove(this, &PlayerAnimation::OnMove);
  _subscribed.Reset();
}

void PlayerAnimation::OnMove() { StartRoutine(Attack()); }

eng::Routine PlayerAnimation::Attack() {
  const ArrowMovement* m = _subscribed.Get();
  const Controls* controls = m ? m->controls.Get() : nullptr;
  // An aim ratio of 0.5 sweeps from 0.325 to 0.675.
  float r = (controls ? controls->GetAttackLoopRatio() : 0.0f) - 0.175f;
  const float end = r + 0.35f;
  while (r < end) {
    r += 2 * deltaTime;
    if (eng::Animation* a = _attackAnimation.Get()) {
      if (eng::AnimationState* loop = a->GetState(ATTACK_LOOP)) {
        if (!loop->playing()) a->Play(ATTACK_LOOP);
        // A position past the loop's end wraps: 1.1 becomes 0.1.
        loop->SetNormalizedTime(std::fmod(r, 1.0f));
      }
    }
    co_await eng::NextFrame();
  }
}

void PlayerAnimation::Celebrate() {
  if (eng::Animation* a = _attackAnimation.Get()) a->Stop();
  if (eng::Animation* c = _celebrationAnimation.Get()) c->Play(CELEBRATE);
}

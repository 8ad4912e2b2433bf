/*
 * Links an AI's two attack events to clips and an animator trigger. The subscriptions made at
 * start are undone on destruction.
 */
#include "game/fighters/enemies/EnemyAnimation.h"

#include "engine/core/GameObject.h"
#include "game/fighters/enemies/AITemplate.h"

void EnemyAnimation::OnStart() {
  CreatureAnimation::OnStart();
  if (!_aiTemplate) _aiTemplate.Reset(gameObject().GetComponentInParent<AITemplate>(true));
  if (AITemplate* ai = _aiTemplate.Get()) {
    ai->AboutToAttack.Add(this, &EnemyAnimation::OnAboutToAttack);
    ai->DidAttack.Add(this, &EnemyAnimation::DidAttack);
    // Remembers the AI actually subscribed to, so OnDestroy unsubscribes from that one even if
    // _aiTemplate has been changed since.
    _subscribed.Reset(ai);
  }
  // Called directly to begin in the resting clip, with or without an AI.
  DidAttack();
}

void EnemyAnimation::OnDestroy() {
  CreatureAnimation::OnDestroy();
  if (AITemplate* ai = _subscribed.Get()) {
    ai->AboutToAttack.Remove(this, &EnemyAnimation::OnAboutToAttack);
    ai->DidAttack.Remove(this, &EnemyAnimation::DidAttack);
  }
  _subscribed.Reset();
}

void EnemyAnimation::OnAboutToAttack() {
  if (eng::Animation* a = _attack.Get()) a->Play(ATTACK);
  if (eng::Animator* a = animator.Get()) a->SetTrigger(ATTACK);
}

void EnemyAnimation::DidAttack() {
  if (eng::Animation* a = _attack.Get()) a->Play(REST);
}

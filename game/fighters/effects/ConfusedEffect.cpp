/*
 * Keeps its object inactive while it waits for NoLife, whose handler is what activates it again;
 * OnDestroy drops the subscription made at creation.
 */
#include "game/fighters/effects/ConfusedEffect.h"

#include "engine/core/GameObject.h"
#include "game/fighters/body/PushForce.h"

void ConfusedEffect::OnCreate() {
  _pushForce.Reset(gameObject().GetComponentInParent<PushForce>(true));
  if (PushForce* push = _pushForce.Get()) push->NoLife.Add(this, &ConfusedEffect::OnNoLife);
  gameObject().SetActive(false);
}

void ConfusedEffect::OnDestroy() {
  if (PushForce* push = _pushForce.Get()) push->NoLife.Remove(this, &ConfusedEffect::OnNoLife);
}

void ConfusedEffect::OnNoLife() {
  gameObject().SetActive(true);
}

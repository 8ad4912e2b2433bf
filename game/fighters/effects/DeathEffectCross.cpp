/*
 * Copies the marker template on a death; without a creature the copy gets rotation 0. _last
 * follows the newest copy only, and earlier markers are left as they are.
 */
#include "game/fighters/effects/DeathEffectCross.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/effects/DeathEffect.h"

void DeathEffectCross::Died(Creature* creature, eng::Vec2 pos) {
  if (!_effect) return;
  const float rotation = creature ? creature->transform().rotation() : 0.0f;
  eng::GameObject* copy = eng::Instantiate(_effect->gameObject(), eng::Vec3{pos.x, pos.y, 0}, rotation);
  _last.Reset(copy ? copy->GetComponent<DeathEffect>() : nullptr);
}

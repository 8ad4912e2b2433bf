/*
 * Hides the pop-up templates at the start and later turns one into a visible copy on request. Add
 * takes the copy from the pool, then parents, places, activates and plays it, in that order.
 */
#include "game/world/effects/LevelHitFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/PoolManager.h"

void LevelHitFeedback::Fields(eng::FieldVisitor& v) {
  v("gfxCritical", gfxCritical);
  v("gfxToughSkin", gfxToughSkin);
  v("gfxSpecialMeter", gfxSpecialMeter);
  v("gfxXPGain", gfxXPGain);
  v("gfxStrengthLost", gfxStrengthLost);
}

void LevelHitFeedback::OnStart() {
  LevelHitFeedbackGfx* templates[] = {gfxCritical.Get(), gfxToughSkin.Get(), gfxSpecialMeter.Get(),
                                      gfxXPGain.Get(), gfxStrengthLost.Get()};
  for (LevelHitFeedbackGfx* templ : templates)
    if (templ) templ->gameObject().SetActive(false);
}

LevelHitFeedbackGfx* LevelHitFeedback::Add(LevelHitFeedbackGfx* gfx, eng::Vec3 pos) {
  if (!eng::IsAlive(gfx)) return nullptr;
  PoolManager* pool = PoolManager::script();
  if (!pool) return nullptr;
  PoolItem* item = pool->Get(*gfx, eng::Vec3{}, 0, true, false);
  // The pool hands back a general PoolItem; an empty result or another kind becomes null here and
  // ends the call.
  auto* copy = dynamic_cast<LevelHitFeedbackGfx*>(item);
  if (!copy) return nullptr;
  copy->transform().SetParent(&transform(), false);
  // The position is set after the parent, so pos holds as a world position wherever this object
  // stands.
  copy->transform().SetPosition(pos);
  copy->gameObject().SetActive(true);
  if (eng::Animation* player = copy->animation.Get()) player->Play();
  return copy;
}

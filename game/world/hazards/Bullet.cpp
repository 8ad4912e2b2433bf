/*
 * Turns the enemy level into a push strength at creation and raises an event at destruction; the
 * formula is static so that Swinger can share it.
 */
#include "game/world/hazards/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/fighters/body/PushForce.h"
#include "game/economy/CountedObject.h"

void Bullet::ValidateContent(eng::ContentIssues& issues) {
  if (!_level) issues.Report("_level", "expected the enemy-level counter; it is not set");
}

float Bullet::StrengthFromLevel(CountedObject* level, const eng::Component& owner) {
  if (!level) {
    eng::Debug::LogError(owner.GetType().name + " on '" + owner.gameObject().name +
                         "' has no enemy-level counter; it hits with strength 1");
    return 1;
  }
  // Level 1 gives 1.5 and level 4 gives 3.
  return static_cast<float>(level->Amount()) * 0.5f + 1;
}

void Bullet::OnCreate() {
  // Read once here: nothing in this class updates the strength if the level changes later.
  if (PushForce* push = gameObject().GetComponent<PushForce>())
    push->stealStengthMultilplier = StrengthFromLevel(_level, *this);
}

void Bullet::OnDestroy() {
  WasDestroyed.Invoke(this);
}

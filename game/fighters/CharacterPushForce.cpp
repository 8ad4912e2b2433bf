/*
 * Runs the base push first, then adds camera and haptic feedback to it.
 */
#include "game/fighters/CharacterPushForce.h"

#include "engine/platform/Haptics.h"
#include "game/fighters/FighterHooks.h"

void CharacterPushForce::ResolveCollision(const eng::Collision2D& collision, float angle, float force,
                                          float forceRatio, float dir) {
  PushForce::ResolveCollision(collision, angle, force, forceRatio, dir);
  // The sign of dir sets the roll's sign: a ratio of 0.5 with a dir of -1 gives -2.25.
  if (FighterHooks::cameraPunch) FighterHooks::cameraPunch(forceRatio * 4.5f * dir);
  if (forceRatio >= 0.5f) eng::Haptics::Light();
}

/*
 * Applies the locks at start and offers the unlock and the camera shake as methods callable by
 * name.
 */
#include "game/ui/animation/AwardRevealAnimation.h"

#include "game/world/camera/Camera2DShake.h"

void AwardRevealAnimation::Methods(eng::MethodTable<AwardRevealAnimation>& m) {
  // Key frames find the methods by these strings, so renaming one breaks the clips that use it.
  m.Add("LockLockedEffects", &AwardRevealAnimation::LockLockedEffects);
  m.Add("UnlockLockedEffects", &AwardRevealAnimation::UnlockLockedEffects);
  m.Add("Shake", &AwardRevealAnimation::Shake);
}

void AwardRevealAnimation::OnStart() {
  LockLockedEffects();
}

void AwardRevealAnimation::LockLockedEffects() {
  for (const eng::Ref<LockedEffect>& effect : _lockedEffects)
    if (LockedEffect* e = effect.Get()) e->Lock();
}

void AwardRevealAnimation::UnlockLockedEffects() {
  for (const eng::Ref<LockedEffect>& effect : _lockedEffects)
    if (LockedEffect* e = effect.Get()) e->Unlock();
}

void AwardRevealAnimation::Shake() {
  Camera2DShake::ShakeSceneCamera();
}

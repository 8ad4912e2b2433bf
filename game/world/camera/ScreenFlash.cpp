/*
 * Restarts the flash clip on request, stopping the player first, and hides the container when the
 * clip is done.
 */
#include "game/world/camera/ScreenFlash.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"

void ScreenFlash::Flash() {
  eng::Animation* animation = _animation.Get();
  if (!animation) return;
  animation->Stop();
  animation->Play(CLIP);
}

void ScreenFlash::FlashDone() {
  if (eng::GameObject* container = _container.Get()) container->SetActive(false);
}

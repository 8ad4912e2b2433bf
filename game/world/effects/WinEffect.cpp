/*
 * Starts a celebration clip and keeps the object on its target.
 */
#include "game/world/effects/WinEffect.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/world/effects/StarEffect.h"

void WinEffect::Fields(eng::FieldVisitor& v) {
  v("_animation", _animation);
  v("starEffect", starEffect);
}

void WinEffect::OnCreate() {
  eng::Animation* animation = _animation.Get();
  // GetState(0) needs at least one state, so an empty animation is left alone.
  if (!animation || animation->stateCount() == 0) return;
  animation->Stop();
  animation->Play(animation->GetState(0)->name());
}

void WinEffect::OnAfterFrame() {
  // Only the target's x and y are passed on.
  if (eng::GameObject* t = target.Get()) transform().SetPosition(t->transform().position2());
}

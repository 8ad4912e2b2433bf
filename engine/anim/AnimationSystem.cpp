/*
 * Keeps handles to the registered components and steps the live, enabled ones. The handle of a
 * destroyed component gives null, so destruction needs no unregistering; the entry is passed over
 * until enough of them pile up to be swept out.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenRunner.h"

namespace eng {

AnimationSystem::AnimationSystem() : _tweens(std::make_unique<TweenRunner>()) {}
AnimationSystem::~AnimationSystem() = default;

AnimationSystem& AnimationSystem::Current() {
  return Engine::Current().OwnedSystem<AnimationSystem>();
}

void AnimationSystem::Add(Animation& animation) {
  _animations.emplace_back(&animation);
}
void AnimationSystem::Add(Animator& animator) {
  _animators.emplace_back(&animator);
}

template <class T>
void AnimationSystem::StepAll(std::vector<Ref<T>>& list, float dt) {
  // Components made during the walk (by an event handler) step from the next frame on.
  size_t n = list.size();
  size_t dead = 0;
  // Walks by index because an event handler may add to the list, and growth would invalidate
  // iterators.
  for (size_t i = 0; i < n; ++i) {
    T* c = list[i].Get();
    if (!c) {
      ++dead;
      continue;
    }
    if (c->isActiveAndEnabled()) c->Step(dt);
  }
  // Sweeping waits until the walk is over, so no index shifts under it, and until over a quarter
  // of the entries are dead: 20 of 79 are swept, 20 of 80 are not.
  if (dead > 16 && dead * 4 > list.size()) std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

void AnimationSystem::OnAnimate() {
  _tweens->Step(Time::deltaTime(), Time::unscaledDeltaTime());
  StepAll(_animators, Time::deltaTime());
  StepAll(_animations, Time::deltaTime());
}

void AnimationSystem::OnPhysicsStep(float dt) {
  _tweens->StepFixed(dt);
}

}  // namespace eng

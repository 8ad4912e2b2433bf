#pragma once
// The engine's animation step: once per frame (after routines and delayed calls, before the
// after-frame hooks) it advances the running tweens, then every active and enabled Animator, then
// every active and enabled Animation, each group oldest first. Fixed-clock tweens advance at every
// fixed step instead. Key-frame events and tween callbacks run inside this step.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class Animation;
class Animator;
class TweenRunner;

class AnimationSystem final : public EngineSystem {
 public:
  AnimationSystem();
  ~AnimationSystem() override;

  // The current engine's system, made on first use.
  static AnimationSystem& Current();

  // Components register themselves when created; a destroyed one is dropped by its handle.
  void Add(Animation& animation);
  void Add(Animator& animator);
  TweenRunner& tweens() { return *_tweens; }

  void OnAnimate() override;
  void OnPhysicsStep(float dt) override;

 private:
  template <class T>
  void StepAll(std::vector<Ref<T>>& list, float dt);

  std::vector<Ref<Animator>> _animators;
  std::vector<Ref<Animation>> _animations;
  std::unique_ptr<TweenRunner> _tweens;
};

}  // namespace eng

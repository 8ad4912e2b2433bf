#pragma once
// The running tweens of one engine, advanced by the animation system: scaled and unscaled ones in
// the animation step, fixed ones at every fixed step, oldest first.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class TweenRunner {
 public:
  void Add(std::shared_ptr<detail::TweenCore> tween);
  void Step(float scaledDelta, float unscaledDelta);
  void StepFixed(float delta);
  // Kills every tween bound to `target`; returns how many.
  int KillTarget(const Object& target, bool complete);
  // Tweens not yet finished or killed (sequence items not counted).
  size_t activeCount() const;

 private:
  void Run(bool fixed, float scaledDelta, float unscaledDelta);

  std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
};

}  // namespace eng

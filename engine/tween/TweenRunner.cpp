/*
 * Owns the list of running tweens, adds the fitting delta to each one's position and hands that to
 * Goto. Tweens that are done or taken over by a sequence stay listed until the end of the next
 * run, so killing during a walk does not shift the list.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace eng {

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
  _tweens.push_back(std::move(tween));
}

void TweenRunner::Step(float scaledDelta, float unscaledDelta) {
  Run(false, scaledDelta, unscaledDelta);
}

void TweenRunner::StepFixed(float delta) {
  Run(true, delta, delta);
}

void TweenRunner::Run(bool fixed, float scaledDelta, float unscaledDelta) {
  // Tweens added by callbacks during the walk wait for the next step.
  const size_t n = _tweens.size();
  bool finished = false;
  for (size_t i = 0; i < n; ++i) {
    detail::TweenCore* t = _tweens[i].get();
    if (t->done || t->nested) {
      finished = true;
      continue;
    }
    // Each kind of step passes over the other kind's tweens, and a paused one keeps its position.
    if ((t->update == UpdateType::Fixed) != fixed || t->paused) continue;
    // Holds the tween while its callbacks run, even if they drop every handle.
    std::shared_ptr<detail::TweenCore> hold = _tweens[i];
    t->position += t->update == UpdateType::Unscaled ? unscaledDelta : scaledDelta;
    t->Goto(t->position);
    finished = finished || t->done;
  }
  if (!finished) return;
  // The stable order keeps the oldest first, so of two tweens writing one property the newer still
  // writes last.
  auto out = std::stable_partition(
      _tweens.begin(), _tweens.end(),
      [](const std::shared_ptr<detail::TweenCore>& t) { return !t->done && !t->nested; });
  // Nested tweens leave the list unreleased, because their sequence still needs their callbacks.
  for (auto it = out; it != _tweens.end(); ++it)
    if ((*it)->done) (*it)->Release();
  _tweens.erase(out, _tweens.end());
}

int TweenRunner::KillTarget(const Object& target, bool complete) {
  int n = 0;
  for (size_t i = 0; i < _tweens.size(); ++i) {
    // On-complete may add tweens and reallocate the list, so the pointer is copied; tweens added
    // this way are visited too.
    std::shared_ptr<detail::TweenCore> hold = _tweens[i];
    // Items are reached through their sequence, so a bound sequence with two bound items counts as
    // 1.
    if (!hold->nested) n += hold->KillBound(target, complete);
  }
  return n;
}

size_t TweenRunner::activeCount() const {
  return static_cast<size_t>(
      std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t->done && !t->nested; }));
}

}  // namespace eng

#pragma once
// What the reward screens share: the parts every one of them has (the open clip, the sequence and
// the container of the gain animations) and the steps of presenting a bundle, so that each screen
// states only when it claims and how it ends.
#include <functional>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/sequence/Sequence.h"

class Reward;
class RewardAnimation;

struct RewardScreenSteps {
  eng::Ref<eng::Animation> _openAnimation;
  eng::Ref<Sequence> sequence;
  eng::Ref<eng::RectTransform> _animationContainer;

  void Fields(eng::FieldVisitor& v) {
    v("_openAnimation", _openAnimation);
    v("sequence", sequence);
    v("_animationContainer", _animationContainer);
  }

  // Takes the first Sequence under the screen when none is set, then listens to its end (once).
  void Listen(eng::Component& screen, std::function<void()> onEnd);
  void StopListening();
  // Starts a new offer on each reward (a random worth is drawn once for the whole presentation).
  static void Offer(const std::vector<Reward*>& rewards);
  // One step per reward that has a gain animation, at multiplier 1, under the container (the screen
  // itself without one).
  RewardAnimation* Add(eng::Component& screen, Reward* reward);
  // Offers the rewards, adds their steps one frame apart, then starts the sequence a frame after the
  // last. Run as a routine of the screen.
  eng::Routine AddOneAFrameThenStart(eng::Component* screen, std::vector<Reward*> rewards);

 private:
  uint64_t _token = 0;
};

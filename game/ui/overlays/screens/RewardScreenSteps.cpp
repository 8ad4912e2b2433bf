/*
 * Ties a reward screen to its sequence: Listen finds the sequence and hears its end, and
 * AddOneAFrameThenStart fills it through Add and starts it.
 */
#include "game/ui/overlays/screens/RewardScreenSteps.h"

#include "engine/core/GameObject.h"
#include "game/progression/presentation/RewardAnimation.h"
#include "game/progression/rewards/Reward.h"

void RewardScreenSteps::Listen(eng::Component& screen, std::function<void()> onEnd) {
  if (!sequence) sequence.Reset(screen.GetComponentInChildren<Sequence>(true));
  // Runs after the sequence is resolved, since an old token can only be removed through it; a
  // second Listen therefore replaces the first callback.
  StopListening();
  if (sequence) _token = sequence->SequenceEnd.Add(&screen, std::move(onEnd));
}

void RewardScreenSteps::StopListening() {
  if (sequence && _token) sequence->SequenceEnd.Remove(_token);
  _token = 0;
}

void RewardScreenSteps::Offer(const std::vector<Reward*>& rewards) {
  for (Reward* reward : rewards)
    if (reward) reward->Offer();
}

RewardAnimation* RewardScreenSteps::Add(eng::Component& screen, Reward* reward) {
  eng::Transform* container = _animationContainer ? &_animationContainer->transform() : &screen.transform();
  return RewardAnimation::AddStep(reward, 1, container, sequence.Get());
}

// The list is taken by value because the routine outlives the call that starts it.
eng::Routine RewardScreenSteps::AddOneAFrameThenStart(eng::Component* screen, std::vector<Reward*> rewards) {
  Offer(rewards);
  for (Reward* reward : rewards) {
    co_await eng::NextFrame();
    Add(*screen, reward);
  }
  co_await eng::NextFrame();
  if (sequence) sequence->NextItem();
}

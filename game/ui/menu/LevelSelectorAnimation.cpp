/*
 * Drives the figure's animator from independent timer routines and from upgrade and level-up
 * events. OnEnable starts the timers and subscribes; both events go through NewAction, which swaps
 * the fidget routine for a reaction routine that later starts the fidgeting again. The two routine
 * handles keep at most one of these pending at a time.
 */
#include "game/ui/menu/LevelSelectorAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/progression/upgrades/UpgradeTemplate.h"

float LevelSelectorAnimation::GetBlendValue(int numberOfStates) {
  if (numberOfStates <= 1) return 0;
  // The draw is 0 to n - 1: with 4 states the result is 0, 1/3, 2/3 or 1. The check above keeps n
  // = 1 from dividing by zero.
  const int i = eng::Random::Range(0, numberOfStates);
  return static_cast<float>(i) / static_cast<float>(numberOfStates - 1);
}

void LevelSelectorAnimation::OnEnable() {
  if (eng::Animator* a = animator.Get()) a->SetTrigger("Reset");
  StartRoutine(UpdateRndValue());
  StartRoutine(Blink());
  _doSomethingRoutine = StartRoutine(DoSomething());
  Subscribe(true);
}

void LevelSelectorAnimation::OnDisable() { Subscribe(false); }

void LevelSelectorAnimation::Subscribe(bool on) {
  if (upgrades)
    for (UpgradeTemplate* upgrade : upgrades->upgrades) {
      if (!upgrade) continue;
      // Removing before adding keeps one subscription per upgrade, even if Subscribe(true) runs
      // twice.
      upgrade->Upgraded.Remove(this, &LevelSelectorAnimation::OnUpgrade);
      if (on) upgrade->Upgraded.Add(this, &LevelSelectorAnimation::OnUpgrade);
    }
  if (ladder) {
    ladder->LevelUpComplete.Remove(this, &LevelSelectorAnimation::OnLevelUp);
    if (on) ladder->LevelUpComplete.Add(this, &LevelSelectorAnimation::OnLevelUp);
  }
}

eng::Routine LevelSelectorAnimation::UpdateRndValue() {
  for (;;) {
    if (eng::Animator* a = animator.Get()) a->SetFloat("Random", eng::Random::value());
    co_await eng::WaitRealtime(0.1f);
  }
}

eng::Routine LevelSelectorAnimation::Blink() {
  for (;;) {
    co_await eng::WaitRealtime(eng::Random::Range(2.0f, 4.0f));
    if (eng::Animator* a = animator.Get()) a->SetTrigger("Blink");
  }
}

eng::Routine LevelSelectorAnimation::DoSomething() {
  for (;;) {
    co_await eng::WaitRealtime(eng::Random::Range(5.0f, 12.0f));
    if (eng::Animator* a = animator.Get()) {
      a->SetFloat("DoSomethingBlend", GetBlendValue(_numberOfActions));
      a->SetFloat("IdleBlend", GetBlendValue(_numberOfIdles));
      a->SetTrigger("DoSomething");
    }
  }
}

void LevelSelectorAnimation::NewAction(const std::string& actioName, float blockTime, const std::string& blendName,
                                       int numberOfStates) {
  const float now = eng::Time::time();
  // The time stamp is shared by both reactions: a level-up at 10 s makes an upgrade at 11 s be
  // ignored. A blockTime of 0 lets every call through.
  if (now - _lastActionTime < blockTime) return;
  StopRoutine(_doSomethingRoutine);
  // An earlier reaction still waiting to return to idle must stop too, or it would start a second
  // fidget routine beside the new one.
  StopRoutine(_newActionRoutine);
  _doSomethingRoutine = {};
  _lastActionTime = now;
  _newActionRoutine = StartRoutine(NewActionRoutine(actioName, blendName, numberOfStates));
}

// The strings are taken by value so that the routine owns them while it is suspended; references
// could outlive the caller's arguments.
eng::Routine LevelSelectorAnimation::NewActionRoutine(std::string actioName, std::string blendName, int numberOfStates) {
  if (eng::Animator* a = animator.Get()) {
    a->SetTrigger(actioName);
    if (!blendName.empty()) a->SetFloat(blendName, GetBlendValue(numberOfStates));
  }
  co_await eng::WaitSeconds(TIME_TO_IDLE);
  _doSomethingRoutine = StartRoutine(DoSomething());
}

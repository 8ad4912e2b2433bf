#pragma once
// The living figure of the menu's level selector: feeds its animation state machine. While enabled:
// "Random" gets a new 0..1 value every 0.1 s, "Blink" fires every 2-4 s, and every 5-12 s the figure
// fidgets ("DoSomething", with "DoSomethingBlend" and "IdleBlend" picked among evenly spaced
// states). A bought upgrade ("Upgrade", at most one per 2 s of game time) or a finished level-up
// ("LevelUp", always) interrupts the fidgeting for 3 s of game time, after which its timer starts
// again from zero.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/upgrades/CharacterUpgrades.h"

class LevelSelectorAnimation : public eng::Component {
  ENG_TYPE(LevelSelectorAnimation, eng::Component)

  static constexpr float TIME_TO_IDLE = 3;

  eng::Ref<eng::Animator> animator;
  CharacterUpgrades* upgrades = nullptr;  // may be empty
  RewardLadder* ladder = nullptr;
  int _numberOfActions = 4;
  int _numberOfIdles = 2;
  int _numberOfUpgradeActions = 2;

  void Fields(eng::FieldVisitor& v) {
    v("animator", animator);
    v("upgrades", upgrades);
    v("ladder", ladder);
    v("_numberOfActions", _numberOfActions);
    v("_numberOfIdles", _numberOfIdles);
    v("_numberOfUpgradeActions", _numberOfUpgradeActions);
  }

  void OnEnable() override;
  void OnDisable() override;

  // Starts a reaction unless the last one started less than blockTime seconds of game time ago.
  void NewAction(const std::string& actioName, float blockTime, const std::string& blendName, int numberOfStates);
  void OnUpgrade() { NewAction("Upgrade", 2, "UpgradeBlend", _numberOfUpgradeActions); }
  void OnLevelUp() { NewAction("LevelUp", 0, "", 0); }
  // The position of one of n evenly spaced blend states, drawn at random: i / (n - 1); 0 for n <= 1.
  static float GetBlendValue(int numberOfStates);

 private:
  eng::Routine UpdateRndValue();
  eng::Routine Blink();
  eng::Routine DoSomething();
  eng::Routine NewActionRoutine(std::string actioName, std::string blendName, int numberOfStates);
  void Subscribe(bool on);

  eng::RoutineHandle _doSomethingRoutine;
  eng::RoutineHandle _newActionRoutine;
  float _lastActionTime = 0;
};

#pragma once
// The step that presents one reward on a reward screen. The screen instantiates the reward's gain
// animation template, calls SetReward once and appends the step to its sequence; the step's clip
// then calls the hooks at its key frames (count up, pop the notification, grant, equip) and finally
// AllowNext. When enabled, notificationText shows the translation of localizedText ("TRANSLATE"
// when there is none).
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/sequence/SequenceItemAnimation.h"

class Reward;
class RewardAnimationNotification;
class Sequence;
namespace eng {
class Transform;
}

class RewardAnimation : public SequenceItemAnimation {
  ENG_TYPE(RewardAnimation, SequenceItemAnimation)

  Reward* reward = nullptr;
  int multiplier = 1;
  eng::Ref<RewardAnimationNotification> notification;
  eng::Ref<eng::Text> notificationText;
  std::string localizedText;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<RewardAnimation>& m);

  void OnEnable() override;

  // Stores both; the variants fill their texts.
  virtual void SetReward(Reward* shown, int rewardMultiplier);
  // Shows the notification label, when the template has one.
  virtual void ShowNotification();

  // How a reward screen presents one reward: an instance of its gain animation, given the reward
  // and multiplier, put under `container` (local layout kept) and appended to `sequence`. nullptr,
  // adding nothing, for a reward without a gain animation (or one that is not a RewardAnimation).
  static RewardAnimation* AddStep(Reward* shown, int rewardMultiplier, eng::Transform* container, Sequence* sequence);
};

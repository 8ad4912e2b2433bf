/*
 * Turns a reward into a step of a reward sequence. AddStep clones the reward's gain animation,
 * hands it the reward and multiplier, then appends it. SetReward is virtual, so the variant found
 * on the clone fills its own texts during that call.
 */
#include "game/progression/presentation/RewardAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/utils/StringUtils.h"
#include "game/progression/presentation/RewardAnimationNotification.h"
#include "game/progression/rewards/Reward.h"
#include "game/ui/sequence/Sequence.h"

void RewardAnimation::Fields(eng::FieldVisitor& v) {
  v("reward", reward);
  v("multiplier", multiplier);
  v("notification", notification);
  v("notificationText", notificationText);
  v("localizedText", localizedText);
}

void RewardAnimation::Methods(eng::MethodTable<RewardAnimation>& m) {
  m.Add("ShowNotification", &RewardAnimation::ShowNotification);
}

void RewardAnimation::OnEnable() {
  if (notificationText && !localizedText.empty())
    notificationText->SetText(Tarnwick::Utils::StringUtils::TranslateOrMark(localizedText));
}

// The reward is kept as a plain pointer and not owned, so it must outlive the step's use of it.
void RewardAnimation::SetReward(Reward* shown, int rewardMultiplier) {
  reward = shown;
  multiplier = rewardMultiplier;
}

void RewardAnimation::ShowNotification() {
  if (notification) notification->Show();
}

RewardAnimation* RewardAnimation::AddStep(Reward* shown, int rewardMultiplier, eng::Transform* container,
                                          Sequence* sequence) {
  // Checked before anything is instantiated, so a refusal here leaves nothing to undo.
  if (!shown || !shown->gainAnimation || !sequence) return nullptr;
  eng::GameObject* copy = eng::Instantiate(*shown->gainAnimation, container, false);
  auto* step = copy->GetComponent<RewardAnimation>();
  if (!step) {
    eng::Debug::LogError(copy->name + ": the gain animation of " + shown->name + " has no RewardAnimation");
    // The clone is already under the container, so it is removed to leave no stray object there.
    eng::Destroy(copy);
    return nullptr;
  }
  // Set before appending, so the sequence receives a step that is already filled.
  step->SetReward(shown, rewardMultiplier);
  sequence->AddItem(step);
  return step;
}

/*
 * Fills a container with icon instances for a reward bundle. Both the start and SetRewards lead to
 * UpdateIcons, which clears the previous instances before making new ones. Each new icon gets its
 * reward and multiplier right after instantiation, ahead of its own start, where it formats its
 * text.
 */
#include "game/progression/rewards/RewardIcons.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/progression/rewards/Reward.h"
#include "game/progression/rewards/RewardIcon.h"
#include "game/progression/rewards/Rewards.h"

void RewardIcons::Fields(eng::FieldVisitor& v) {
  v("rewards", rewards);
  v("_container", _container);
  v("_icons", _icons);
  v("multiplier", multiplier);
}

void RewardIcons::OnStart() {
  // After an earlier SetRewards this rebuilds the row from the stored values; the first icons are
  // destroyed, so none appears twice.
  if (rewards) SetRewards(rewards, multiplier);
}

void RewardIcons::SetRewards(Rewards* bundle, int rewardMultiplier) {
  if (!bundle) {
    DestroyOld();
    return;
  }
  rewards = bundle;
  multiplier = rewardMultiplier;
  UpdateIcons();
}

void RewardIcons::DestroyOld() {
  for (const eng::Ref<eng::GameObject>& icon : _icons)
    if (icon) eng::Destroy(icon.Get());
  _icons.clear();
}

void RewardIcons::UpdateIcons() {
  DestroyOld();
  if (!rewards) return;
  eng::Transform* parent = _container ? &_container->transform() : &transform();
  for (Reward* reward : rewards->GetRewards()) {
    if (!reward) continue;
    eng::Ref<eng::GameObject> iconTemplate = reward->GetIconForMultiplier(multiplier);
    if (!iconTemplate) continue;
    eng::GameObject* instance = eng::Instantiate(*iconTemplate, parent, false);
    if (!instance) continue;
    if (auto* icon = instance->GetComponent<RewardIcon>()) {
      icon->reward = reward;
      icon->multiplier = multiplier;
    } else {
      eng::Debug::LogWarning("Reward " + reward->name + ": its icon template " + iconTemplate->name +
                             " has no RewardIcon, so it shows no amount");
    }
    // Instances without a RewardIcon are recorded too, so that DestroyOld removes them.
    _icons.push_back(instance);
  }
}

/*
 * Shows the reward's raw amount as a percentage, so the icon's multiplier, offsetAmount, preffix
 * and suffix have no effect here.
 */
#include "game/progression/rewards/RewardIconOfflineEarning.h"

#include "engine/ui/Text.h"
#include "game/framework/utils/StringUtils.h"
#include "game/progression/rewards/Reward.h"

void RewardIconOfflineEarning::OnStart() {
  if (!_text || !reward) return;
  _text->SetText("+" + Tarnwick::Utils::StringUtils::FormatAsCoins(static_cast<float>(reward->amount)) + "%");
}

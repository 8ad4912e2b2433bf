/*
 * Writes the reward's amount once, at start, as a percentage with a plus sign; without a reward
 * the text stays untouched.
 */
#include "game/progression/RewardIconOfflineEarning.h"

#include "engine/ui/Text.h"
#include "game/framework/StringUtils.h"
#include "game/progression/Reward.h"

void RewardIconOfflineEarning::OnStart() {
  if (!_text || !reward) return;
  _text->SetText("+" + Tarnwick::Utils::StringUtils::FormatAsCoins(static_cast<float>(reward->amount)) + "%");
}

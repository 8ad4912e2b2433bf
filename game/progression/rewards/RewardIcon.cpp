/*
 * Writes a reward's worth into a text once, at start; later changes to the reward or the
 * multiplier do not reach it.
 */
#include "game/progression/rewards/RewardIcon.h"

#include "engine/ui/Text.h"
#include "game/economy/CountedObject.h"
#include "game/framework/utils/StringUtils.h"
#include "game/progression/rewards/Reward.h"

void RewardIcon::Fields(eng::FieldVisitor& v) {
  v("reward", reward);
  v("preffix", preffix);
  v("suffix", suffix);
  v("offsetAmount", offsetAmount);
  v("multiplier", multiplier);
  v("_text", _text);
}

void RewardIcon::OnStart() {
  if (!_text || !reward) return;
  // The offset is added after the multiplier: a plain reward of 10 with multiplier 2 and offset 5
  // shows 25.
  const int shown = CountedObject::SaturatingAdd(reward->GetAmount(multiplier), offsetAmount);
  _text->SetText(preffix + Tarnwick::Utils::StringUtils::FormatAsCoins(static_cast<float>(shown)) + suffix);
}

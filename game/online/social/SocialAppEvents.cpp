/*
 * Builds named events with JSON parameters and sends them through Log, which passes them to the
 * social service or drops them when there is none. The public helpers differ only in the name and
 * parameters they put together.
 */
#include "game/online/social/SocialAppEvents.h"

#include "game/economy/Currency.h"
#include "game/framework/Resources.h"
#include "sdk/Services.h"
#include "sdk/SocialSdk.h"

namespace {
constexpr const char* COIN_CURRENCY = "data/economy/coins.json";
}  // namespace

void SocialAppEvents::Log(const std::string& name, const nlohmann::json& params, std::optional<float> valueToSum) {
  if (sdk::SocialSdk* social = sdk::Services::Social()) social->LogAppEvent(name, valueToSum, params);
}

void SocialAppEvents::TutorialCompleted(const std::string& contentId, int success) {
  Log(sdk::SocialSdk::EVENT_TUTORIAL_COMPLETED,
      {{sdk::SocialSdk::PARAM_CONTENT_ID, contentId}, {sdk::SocialSdk::PARAM_SUCCESS, success}});
}

void SocialAppEvents::LevelAchieved(int level, nlohmann::json params) {
  // Null becomes an empty object here, and so does an array or a number, on which the string key
  // below would make the JSON library throw.
  if (!params.is_object()) params = nlohmann::json::object();
  // Replaces a level the caller may have put in; params is a copy, so the caller's object stays
  // unchanged.
  params[sdk::SocialSdk::PARAM_LEVEL] = level;
  Log(sdk::SocialSdk::EVENT_LEVEL_ACHIEVED, params);
}

float SocialAppEvents::CurrentCoins() {
  // The cast gives null for an asset of another type as well as for a null one, and both count as
  // 0 coins.
  auto* coins = dynamic_cast<Currency*>(Resources::LoadAsset(COIN_CURRENCY));
  return coins ? static_cast<float>(coins->Amount()) : 0.0f;
}

void SocialAppEvents::ClaimReward(int claims) {
  const float count = static_cast<float>(claims);
  // The count goes out twice, as a parameter and as the event's value to sum.
  Log("claim_reward", {{"claimed_amount", count}, {"current_coin_amount", CurrentCoins()}}, count);
}

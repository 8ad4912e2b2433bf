#pragma once
// The game's one road to the social network SDK's app events: each call goes to the SDK when this
// platform has one and is skipped otherwise. Parameters are a JSON object of numbers and texts;
// events of the game are sent without a value to sum unless their sender says otherwise.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class SocialAppEvents {
 public:
  static void Log(const std::string& name, const nlohmann::json& params = nlohmann::json::object(),
                  std::optional<float> valueToSum = std::nullopt);
  // The SDK's standard tutorial-completion event: content id and success (1 completed, 0 skipped).
  static void TutorialCompleted(const std::string& contentId, int success);
  // The SDK's standard level-achieved event with its level parameter, plus `params`.
  static void LevelAchieved(int level, nlohmann::json params = nlohmann::json::object());
  // "claim_reward" of the time rewards: the claim count to sum, and as "claimed_amount", with the
  // player's coins ("current_coin_amount").
  static void ClaimReward(int claims);
  // The amount of the coin currency, 0 when the content has none.
  static float CurrentCoins();
};

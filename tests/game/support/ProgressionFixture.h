#pragma once
// A fresh install with a small progression built in code: coins, an XP table of 0, 100 and 250 over a
// three-step reward ladder whose steps start empty (tests fill them), and helpers to make rewards.
#include <string>
#include <vector>

#include "game/economy/Currency.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/rewards/Rewards.h"
#include "game/progression/xp/XPSystem.h"
#include "game/support/EconomyFixture.h"

namespace test {

class ProgressionFixture : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    coins.saveId = "coins";
    SetThresholds({0, 100, 250});
  }

  // One XP level and one (empty) ladder step per threshold.
  void SetThresholds(const std::vector<int>& thresholds) {
    xp._items.clear();
    ladder._steps.clear();
    for (int needed : thresholds) {
      xp._items.push_back({needed});
      ladder._steps.push_back(&Asset<Rewards>("step" + std::to_string(ladder._steps.size())));
    }
    xp._ladder = &ladder;
  }
  Rewards& Step(int i) { return *ladder._steps.at(static_cast<size_t>(i)); }

  // A reward asset of kind T with the given amount.
  template <class T>
  T& MakeReward(const std::string& rewardName, int amount) {
    T& reward = Asset<T>(rewardName);
    reward.amount = amount;
    return reward;
  }

  Currency& coins = Asset<Currency>("coins");
  XPSystem& xp = Asset<XPSystem>("XPSystem");
  RewardLadder& ladder = Asset<RewardLadder>("RewardLadder");
};

}  // namespace test

#pragma once
// The table from 0-based leaderboard rank ranges (both ends included) to the reward bundle won.
// Content is refused when a range is reversed or starts below 0.
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Asset.h"

#include "game/progression/rewards/Rewards.h"

class RankedRewards : public eng::Asset, public eng::ContentValidated {
  ENG_TYPE(RankedRewards, eng::Asset)

  struct Item {
    int startRank = 0;
    int endRank = 0;
    Rewards* rewards = nullptr;
    void Fields(eng::FieldVisitor& v) {
      v("startRank", startRank);
      v("endRank", endRank);
      v("rewards", rewards);
    }
  };

  std::vector<Item> items;
  void Fields(eng::FieldVisitor& v) { v("items", items); }

  // The bundle of the first item, in list order, whose range holds the rank; nullptr when none does.
  Rewards* GetRewardsForRank(int rank) const;
  // The first item, in list order, whose range holds the rank; nullptr when none does.
  const Item* GetItemForRank(int rank) const;
  void ValidateContent(eng::ContentIssues& issues) override;
};

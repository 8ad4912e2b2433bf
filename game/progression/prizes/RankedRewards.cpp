/*
 * Looks up a rank by scanning the items in list order, so the earlier item wins where ranges
 * overlap: with 0..0 before 0..9, rank 0 gets the first bundle and ranks 1 to 9 the second.
 */
#include "game/progression/prizes/RankedRewards.h"

#include <string>

const RankedRewards::Item* RankedRewards::GetItemForRank(int rank) const {
  for (const Item& item : items)
    if (item.startRank <= rank && rank <= item.endRank) return &item;
  return nullptr;
}

Rewards* RankedRewards::GetRewardsForRank(int rank) const {
  const Item* item = GetItemForRank(rank);
  return item ? item->rewards : nullptr;
}

// Collects every problem of every item instead of stopping at the first, each under a path such as
// "items/2/endRank". Equal start and end are accepted and cover a single rank.
void RankedRewards::ValidateContent(eng::ContentIssues& issues) {
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string at = "items/" + std::to_string(i);
    if (!items[i].rewards) issues.Report(at + "/rewards", "expected the bundle these ranks win; it is not set");
    if (items[i].startRank < 0) issues.Report(at + "/startRank", "expected a rank from 0");
    if (items[i].endRank < items[i].startRank)
      issues.Report(at + "/endRank", "expected a rank not below startRank (" + std::to_string(items[i].startRank) + ")");
  }
}

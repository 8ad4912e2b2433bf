/*
 * Draws a reward once, keeps it in _rewardedContent and grants that list on each GiveReward. The
 * optionals tell "not made yet" from "made but empty", so an empty draw is not repeated.
 */
#include "game/economy/ContentSet.h"

#include "game/economy/Currency.h"
#include "game/framework/utils/TarnwickExtensions.h"

std::vector<ContentSetItem*> ContentSet::GetPossibleRewards() {
  CombineRewards();
  return *_combinedContent;
}

void ContentSet::CombineRewards() {
  if (_combinedContent) return;
  _combinedContent.emplace();
  // These pointers lead into the content vectors, which must not be resized once the joined list
  // is built.
  for (auto& item : _collectionContent) _combinedContent->push_back(&item);
  for (auto& item : _countedObjectContent) _combinedContent->push_back(&item);
}

void ContentSet::CalculateRewardedContent() {
  std::vector<ContentSetItem::ContentItem> drawn;
  for (auto& item : _collectionContent)
    for (auto& entry : item.GetContentItems()) drawn.push_back(entry);
  for (auto& item : _countedObjectContent)
    for (auto& entry : item.GetContentItems()) drawn.push_back(entry);
  _rewardedContent = TarnwickExtensions::Shuffle(drawn);
}

std::vector<ContentSetItem::ContentItem> ContentSet::GiveReward() {
  if (!_rewardedContent) CalculateRewardedContent();
  for (auto& entry : *_rewardedContent)
    if (entry.reward) entry.reward->Add(entry.amount);
  return *_rewardedContent;
}

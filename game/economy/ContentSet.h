#pragma once
// A reward made of random amounts of currencies. The draw is made once for the loaded asset and
// reused for the rest of the run: every GiveReward of the same asset grants the same entries again.
#include <optional>
#include <vector>

#include "engine/core/Asset.h"
#include "game/economy/CollectionContentSetItem.h"
#include "game/economy/CountedObjectContentSetItem.h"

class ContentSet : public eng::Asset {
  ENG_TYPE(ContentSet, eng::Asset)

  std::vector<CollectionContentSetItem> _collectionContent;
  std::vector<CountedObjectContentSetItem> _countedObjectContent;
  void Fields(eng::FieldVisitor& v) {
    v("_collectionContent", _collectionContent);
    v("_countedObjectContent", _countedObjectContent);
  }

  // The collection items in order, then the counted-object items, joined once.
  std::vector<ContentSetItem*> GetPossibleRewards();
  void CombineRewards();
  // Draws when not drawn yet, then adds each entry's amount to its currency (the non-negative add),
  // in list order; the drawn list.
  std::vector<ContentSetItem::ContentItem> GiveReward();
  // The drawn list; none before the first draw.
  const std::optional<std::vector<ContentSetItem::ContentItem>>& GetRewardedContent() const {
    return _rewardedContent;
  }

 private:
  void CalculateRewardedContent();
  std::optional<std::vector<ContentSetItem*>> _combinedContent;
  std::optional<std::vector<ContentSetItem::ContentItem>> _rewardedContent;
};

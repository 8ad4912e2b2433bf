#pragma once
// Shares a random amount among a few members drawn at random from a collection of currencies.
#include <string>

#include "game/economy/ContentSetItem.h"

class CountedObjectCollection;

class CollectionContentSetItem : public ContentSetItem {
 public:
  int minItemSplit = 1;
  int maxItemSplit = 1;  // exclusive
  CountedObjectCollection* collection = nullptr;
  std::string icon;  // image path

  void Fields(eng::FieldVisitor& v);

  // Draws the amount and the number of splits (at most the number of members); each split takes a
  // member not drawn before, the last split the whole remainder, any other a random share in
  // [1, remainder). Shares of 0 or less give no entry.
  std::vector<ContentItem> GetContentItems() override;
  std::string GetIcon() override { return icon; }

 private:
  int _amountToGive = 0;
};

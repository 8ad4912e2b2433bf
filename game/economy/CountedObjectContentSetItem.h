#pragma once
// Gives a random amount of one currency.
#include "game/economy/ContentSetItem.h"

class CountedObjectContentSetItem : public ContentSetItem {
 public:
  Currency* countedObject = nullptr;
  void Fields(eng::FieldVisitor& v);

  // One entry of a random amount; none when the amount is 0 or less.
  std::vector<ContentItem> GetContentItems() override;
  // The small icon of the currency's graphics; empty without graphics.
  std::string GetIcon() override;
};

#pragma once
// Something the player can buy with soft currency. Its purchase rule takes the price; the kinds
// grant their goods after a completed purchase. A product can also be given for free (a pack's
// contents, a reward after a video).
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/economy/PurchaseInfo.h"

class Product : public eng::Asset {
  ENG_TYPE(Product, eng::Asset)

  // Raised after every completed purchase, before the kind grants.
  eng::Event<> Bought;
  eng::Ref<eng::GameObject> preview;  // what confirmation pop-ups show of the product
  PurchaseInfo* purchaseInfo = nullptr;
  void Fields(eng::FieldVisitor& v) {
    v("preview", preview);
    v("purchaseInfo", purchaseInfo);
  }

  // Runs the rule's Buy (a product without a rule is free) and, when it completed, raises Bought and
  // answers true: the kinds then grant. A paid call the rule refuses (not affordable, or a single
  // purchase already bought) answers false and spends, raises and grants nothing. giveForFree never
  // charges.
  virtual bool Buy(bool giveForFree);
  virtual bool IsAvailable() { return true; }
  // The cost of the rule's current price (0 without a rule) and its coin text.
  int GetCostAmount();
  std::string GetFormattedPrice();
};

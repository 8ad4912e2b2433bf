#pragma once
// A purchase that can be made once. Its bought flag is the cloud-synced boolean whose id is
// _purchaseId (stored as "t" under that id itself); a purchase whose id names no sync value counts
// as not bought and is never marked.
#include <string>

#include "game/framework/IHaveUniqueId.h"
#include "game/economy/PurchaseInfo.h"

class SinglePurchaseInfo : public PurchaseInfo, public IHaveUniqueId {
  ENG_TYPE(SinglePurchaseInfo, PurchaseInfo)

  static constexpr const char* SAVE_PREFIX = "sp";
  std::string _purchaseId;
  Price _price;
  bool startUnlocked = false;
  void Fields(eng::FieldVisitor& v) {
    v("_purchaseId", _purchaseId);
    v("_price", _price);
    v("startUnlocked", startUnlocked);
  }

  // With startUnlocked, marks the purchase bought first (a write on every call); then the flag.
  bool IsBought();
  bool CanBuy() override { return !IsBought(); }
  // Sets the flag ("t").
  void BoughtPurchase() override;
  Price& GetPrice() override { return _price; }
  // "sp_" + _purchaseId.
  std::string GetId() override { return std::string(SAVE_PREFIX) + "_" + _purchaseId; }
};

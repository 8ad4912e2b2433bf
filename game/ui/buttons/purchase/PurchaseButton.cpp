#include "game/ui/buttons/purchase/PurchaseButton.h"

#include "engine/core/Time.h"
#include "game/economy/Currency.h"
#include "game/economy/Price.h"
#include "game/economy/Product.h"
#include "game/economy/PurchaseInfo.h"
#include "game/online/social/SocialAppEvents.h"
#include "game/publisher/BrumloEvent.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"

void PurchaseButton::Fields(eng::FieldVisitor& v) {
  v("_product", _product);
}

void PurchaseButton::OnEnable() {
  UIButton::OnEnable();
  old_time = eng::Time::time();
}

void PurchaseButton::OnDisable() {
  UIButton::OnDisable();
  now_time = eng::Time::time();
  if (now_time - old_time <= 1 || !_product) return;
  BrumloEvent* hub = BrumloEvent::Instance();
  if (!hub) return;
  const auto& names = hub->productUpGradeName;
  const char* upgrade = nullptr;
  if (product_name.find(names[0]) != std::string::npos)
    upgrade = "SkillUpgrade1";
  else if (product_name.find(names[1]) != std::string::npos)
    upgrade = "SkillUpgrade2";
  else if (product_name.find(names[2]) != std::string::npos && hub->level >= 4)
    upgrade = "SkillUpgrade3";
  if (!upgrade) return;
  EventTool::LogEvent(std::string(upgrade) + "_impression");
  VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "Ad", upgrade, "impression");
}

void PurchaseButton::SetProduct(Product* product) {
  _product = product;
  product_name = product ? product->name : std::string();
}

bool PurchaseButton::CanAfford() {
  return _product && (!_product->purchaseInfo || _product->purchaseInfo->CanAfford());
}

bool PurchaseButton::MakePurchase(bool giveForFree) {
  // The product bought is this one even when the purchase hands the button the next step's product
  // (or none, at the last step) before the purchase event is sent.
  Product* product = _product;
  if (!product) return false;
  // The cost is read before the purchase: a stepped price moves on to the next step's when bought.
  PurchaseInfo* rule = product->purchaseInfo;
  const float cost = rule ? static_cast<float>(rule->GetPrice().GetCostAmount()) : 0.0f;
  if (!product->Buy(giveForFree)) return false;
  PurchaseDone.Invoke();
  // The social network hears of every purchase under one name, skins or not.
  Currency* currency = rule ? rule->GetPrice().GetCurrency() : nullptr;
  SocialAppEvents::Log("BuySkin", {{"product_name", product->name},
                                   {"product_cost", cost},
                                   {"product_type", "coins"},
                                   {"current_coin_amount", currency ? static_cast<float>(currency->Amount()) : 0.0f},
                                   {"cost_tier", rule ? rule->name : std::string()}});
  return true;
}

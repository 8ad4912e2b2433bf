#include "game/ui/buttons/purchase/PurchaseButton.h"

#include "engine/core/Time.h"
#include "game/economy/Product.h"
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
  if (!_product || !_product->Buy(giveForFree)) return false;
  PurchaseDone.Invoke();
  return true;
}

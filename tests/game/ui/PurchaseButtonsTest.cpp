// The coin purchase buttons: a click buys only what the purchase rule lets the player buy, the
// price follows the product, refused clicks shake, and the video button buys for free after a
// completed video only.
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/economy/Currency.h"
#include "game/economy/ProductUpgrade.h"
#include "game/economy/RepeatPurchase.h"
#include "game/framework/GameBlockingLogic.h"
#include "game/framework/managers/SettingsManager.h"
#include "game/online/ads/AdDataTest.h"
#include "game/online/ads/AdSystemTest.h"
#include "game/online/ads/Ads.h"
#include "game/progression/upgrades/UpgradeAttack.h"
#include "game/progression/upgrades/UpgradePurchaseInfo.h"
#include "game/publisher/BrumloEvent.h"
#include "game/support/EconomyFixture.h"
#include "game/ui/buttons/purchase/BrumloPurchaseButtonUpgrades.h"
#include "game/ui/buttons/purchase/BrumloPurchaseWithAdButton.h"
#include "sdk/Services.h"
#include "sdk/SocialSdk.h"

namespace {

// Keeps the app events it is given.
struct RecordingSocial : sdk::SocialSdk {
  bool IsInitialized() const override { return true; }
  void Init(std::function<void()> done, std::function<void(bool)>) override { done(); }
  void ActivateApp() override {}
  void LogAppEvent(const std::string& name, std::optional<float>, const nlohmann::json& params) override {
    events.push_back({name, params});
  }
  std::vector<std::pair<std::string, nlohmann::json>> events;
};

// A rule that can be afforded but never bought again (a single purchase already owned).
struct SoldOutRule : RepeatPurchase {
  bool CanBuy() override { return false; }
};

struct PurchaseButtonsTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    coins.saveId = "coins";
    rule._basePrize._currency = &coins;
    product.purchaseInfo = &rule;
    product.name = "ProductUpgradeToughSkin";
    attack.name = "Attack";
    attack.product = &product;
    attack.OnCreate();
  }
  template <class B>
  B* MakeButton() {
    eng::GameObject* go = engine.CreateObject("button");
    eng::GameObject* price = engine.CreateObject("price");
    price->transform().SetParent(&go->transform(), false);
    auto* text = price->AddComponent<eng::Text>();
    shake = engine.CreateObject("shake");
    shake->transform().SetParent(&go->transform(), false);
    shake->transform().SetLocalPosition(eng::Vec2{3, 4});
    B* button = go->template AddComponent<B>();
    button->_text.Reset(text);
    button->_shakeContainer.Reset(shake);
    button->OnCreate();  // the authored fields are in place now
    button->SetProduct(&product);
    engine.Frame();
    return button;
  }
  AdDataTest* Rewarded() {
    auto& android = resources.AddAsset<TarnwickSettings>("android");
    resources.AddTemplate("SettingsManager").AddComponent<SettingsManager>()->android_settings = &android;
    eng::GameObject& system = resources.AddTemplate("AdSystemTest");
    auto* testSystem = system.AddComponent<AdSystemTest>();
    auto adObject = eng::Engine::CreateDetached("Rewarded");
    auto* ad = adObject->AddComponent<AdDataTest>();
    testSystem->_rewarded.Reset(ad);
    system.AdoptDetachedChild(std::move(adObject));
    resources.AddTemplate("Ads").AddComponent<Ads>()->_systems = {
        SystemReference{&android, eng::Ref<eng::GameObject>(&system)}};
    return dynamic_cast<AdDataTest*>(Ads::Rewarded());
  }

  Currency& coins = Asset<Currency>("coins");
  UpgradePurchaseInfo& rule = Asset<UpgradePurchaseInfo>("PurchaseUpgradeDefence");
  ProductUpgrade& product = Asset<ProductUpgrade>("ProductUpgradeToughSkin");
  UpgradeAttack& attack = resources.AddAsset<UpgradeAttack>("data/Attack.json");
  eng::GameObject* shake = nullptr;
};

TEST_F(PurchaseButtonsTest, AnAffordableClickBuysOnceAndShowsTheNextPrice) {
  coins.SetAmount(700);
  auto* button = MakeButton<BrumloPurchaseButtonUpgrades>();
  EXPECT_EQ(button->_text->text(), "500");
  int done = 0;
  button->PurchaseDone.Add([&] { ++done; });
  button->ForceClick();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(coins.Amount(), 200);
  EXPECT_EQ(attack.CurrStep(), 1);
  button->SetProduct(&product);
  EXPECT_EQ(button->_text->text(), "1000");
  button->UpdatePriceVisualMax();
  EXPECT_EQ(button->_text->text(), "MAX");
}

// Every purchase reaches the social network as "BuySkin", with what was bought, its price and the
// coins left; a refused one sends nothing.
TEST_F(PurchaseButtonsTest, APurchaseIsToldToTheSocialNetworkOnce) {
  RecordingSocial social;
  sdk::Services::SetSocial(&social);
  coins.SetAmount(800);
  auto* button = MakeButton<BrumloPurchaseButtonUpgrades>();
  button->ForceClick();
  button->ForceClick();  // 300 left: the next step's 1000 is refused
  sdk::Services::SetSocial(nullptr);
  ASSERT_EQ(social.events.size(), 1u);
  EXPECT_EQ(social.events[0].first, "BuySkin");
  const nlohmann::json& p = social.events[0].second;
  EXPECT_EQ(p["product_name"], "ProductUpgradeToughSkin");
  EXPECT_EQ(p["product_cost"], 500.0f);
  EXPECT_EQ(p["product_type"], "coins");
  EXPECT_EQ(p["current_coin_amount"], 300.0f);
  EXPECT_EQ(p["cost_tier"], rule.name);

  // A purchase that hands the button another product (an upgrade row does, once the step is
  // bought; none after the last) still reports the product that was bought.
  sdk::Services::SetSocial(&social);
  coins.SetAmount(1000);
  attack.Changed.Add([&] { button->SetProduct(nullptr); });
  button->ForceClick();
  sdk::Services::SetSocial(nullptr);
  ASSERT_EQ(social.events.size(), 2u);
  EXPECT_EQ(social.events[1].second["product_name"], "ProductUpgradeToughSkin");
  EXPECT_EQ(button->GetProduct(), nullptr);
}

TEST_F(PurchaseButtonsTest, ARefusedPurchaseSpendsGrantsAndRaisesNothing) {
  coins.SetAmount(300);
  auto* button = MakeButton<BrumloPurchaseButtonUpgrades>();
  int done = 0;
  button->PurchaseDone.Add([&] { ++done; });
  button->ForceClick();  // cannot afford: refused, shakes
  EXPECT_EQ(done, 0);
  EXPECT_EQ(coins.Amount(), 300);
  EXPECT_EQ(attack.CurrStep(), 0);
  EXPECT_GT(eng::Tweens::activeCount(), 0u) << "the refused click shakes the container";
  engine.RunSeconds(0.5f);
  EXPECT_EQ(shake->transform().localPosition().x, 3) << "the shake ends where it started";

  // A rule that the button can afford but that refuses the purchase itself: the click passes the
  // button's gate, and still nothing is granted or announced.
  auto& soldOut = resources.AddAsset<SoldOutRule>("data/SoldOut.json");
  soldOut._price._currency = &coins;
  soldOut._price._amount = 100;
  product.purchaseInfo = &soldOut;
  ASSERT_TRUE(button->CanClick());
  EXPECT_FALSE(button->MakePurchase(false));
  button->ForceClick();
  EXPECT_EQ(done, 0);
  EXPECT_EQ(coins.Amount(), 300);
  EXPECT_EQ(attack.CurrStep(), 0);
}

TEST_F(PurchaseButtonsTest, UpgradeButtonsRefuseWhileTheGameIsBlocked) {
  coins.SetAmount(5000);
  auto* blocking = engine.CreateObject("blocking")->AddComponent<GameBlockingLogic>();
  auto* coinsButton = MakeButton<BrumloPurchaseButtonUpgrades>();
  auto* video = MakeButton<BrumloPurchaseWithAdButton>();
  blocking->Block();
  EXPECT_FALSE(coinsButton->CanClick());
  EXPECT_FALSE(video->CanClick());
  blocking->UnBlock();
  EXPECT_TRUE(coinsButton->CanClick());
  EXPECT_TRUE(video->CanClick());
}

TEST_F(PurchaseButtonsTest, TheVideoButtonBuysForFreeOnlyAfterACompletedVideo) {
  AdDataTest* ad = Rewarded();
  ASSERT_NE(ad, nullptr);
  engine.CreateObject("hub")->AddComponent<BrumloEvent>();
  coins.SetAmount(0);
  auto* video = MakeButton<BrumloPurchaseWithAdButton>();
  video->placementId = "upgrade";
  EXPECT_TRUE(video->CanClick()) << "it always affords";

  video->ForceClick();
  EXPECT_EQ(video->placementId, "SkillUpgrade2") << "named after the second upgrade product, kept";
  EXPECT_FALSE(video->CanClick()) << "a video is pending";
  ad->Skipped.Invoke();
  EXPECT_TRUE(video->CanClick());
  EXPECT_EQ(attack.CurrStep(), 0);
  EXPECT_EQ(coins.Amount(), 0);

  int done = 0;
  video->PurchaseDone.Add([&] { ++done; });
  video->ForceClick();
  ad->Completed.Invoke();
  ad->Completed.Invoke();  // the button listens no more
  EXPECT_EQ(done, 1);
  EXPECT_EQ(attack.CurrStep(), 1);
  EXPECT_EQ(coins.Amount(), 0) << "given for free";
}

}  // namespace

/*
 * Follows a purchase from the product through its purchase rule and price to the currency, and on
 * to what is granted and stored. A product asks its rule first; only if the rule accepts, by
 * payment or because the purchase is free, does the product hand out its contents. One-time
 * purchases remember their state in a sync value that the cloud preferences manager finds by id.
 * The fixture starts with 60 coins, a repeatable rule priced at 50 and a product that gives 100
 * coins, and most expected balances below follow from these numbers.
 */
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "game/sync/CloudPlayerPrefs.h"
#include "game/economy/ProductBooster.h"
#include "game/economy/ProductCurrency.h"
#include "game/economy/ProductPack.h"
#include "game/economy/ProductSkin.h"
#include "game/economy/ProductUpgrade.h"
#include "game/economy/RepeatPurchase.h"
#include "game/economy/SinglePurchaseInfo.h"
#include "game/sync/SyncValueBoolean_TrueOverFalse.h"
#include "game/progression/skins/Skin.h"
#include "game/progression/upgrades/UpgradeIntEndless.h"
#include "game/support/EconomyFixture.h"

using namespace Tarnwick::CloudPlayerPrefs;

namespace {

struct PurchaseTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    coins.saveId = "coins";
    coins.SetAmount(60);
    // Counts refusals raised by the currency itself, so a test can tell whether a purchase was
    // turned down before the currency was asked to pay.
    coins.OnCannotAfford.Add([this](CountedObject*) { ++refusals; });
    repeat._price = PriceOf(50);
    coinProduct.purchaseInfo = &repeat;
    coinProduct._currency = &coins;
    coinProduct._giveAmount = 100;
    coinProduct.Bought.Add([this] { ++bought; });
    repeat.OnBuy.Add([this] { ++onBuy; });
    // The manager answers from the local preference store without a platform system.
    resources.AddTemplate("CloudPlayerPrefs").AddComponent<CloudPlayerPrefs>()->_settings = &settings;
  }
  // Each call returns a price of its own, so changing one rule's amount leaves the others alone,
  // while they all draw on the same coins.
  Price PriceOf(int amount) {
    Price p;
    p._currency = &coins;
    p._amount = amount;
    return p;
  }
  // A one-time purchase whose flag is the sync value `id`.
  SinglePurchaseInfo& Single(const std::string& id, int amount) {
    // The flag's id must equal the rule's _purchaseId and the flag must be in the settings,
    // because the rule finds its bought state by that id. Only the asset name gets a suffix, to
    // keep it apart from the rule's.
    auto& flag = Asset<SyncValueBoolean_TrueOverFalse>(id + "_flag");
    flag.id = id;
    settings.AddValue(&flag);
    auto& rule = Asset<SinglePurchaseInfo>(id);
    rule._purchaseId = id;
    rule._price = PriceOf(amount);
    return rule;
  }

  Currency& coins = Asset<Currency>("coins");
  RepeatPurchase& repeat = Asset<RepeatPurchase>("coins_repeat");
  ProductCurrency& coinProduct = Asset<ProductCurrency>("coins_100");
  CloudPlayerPrefsSettings& settings = Asset<CloudPlayerPrefsSettings>("cloud_settings");
  int bought = 0;
  int onBuy = 0;
  int refusals = 0;
};

TEST_F(PurchaseTest, PaidRepeatPurchaseChargesThenGrants) {
  EXPECT_TRUE(coinProduct.Buy(false));
  // 60 - 50 + 100 = 110, and the second purchase adds another net 50 to reach 160.
  EXPECT_EQ(coins.Amount(), 110);
  EXPECT_EQ(onBuy, 1);
  EXPECT_EQ(bought, 1);
  EXPECT_TRUE(coinProduct.Buy(false));  // repeatable
  EXPECT_EQ(coins.Amount(), 160);
}

TEST_F(PurchaseTest, RefusedPurchaseSpendsRaisesAndGrantsNothing) {
  // One coin more than the 60 owned, the smallest price that must be refused.
  repeat._price = PriceOf(61);
  EXPECT_FALSE(repeat.CanAfford());
  EXPECT_FALSE(coinProduct.Buy(false));
  EXPECT_EQ(coins.Amount(), 60);
  // The counters only go up, so a sum of 0 means each is 0. The refusal count shows that a failed
  // affordability check does not reach the currency's own refusal event.
  EXPECT_EQ(bought + onBuy + refusals, 0);

  SinglePurchaseInfo& once = Single("sp_skin_red", 10);
  Skin& red = Asset<Skin>("skin_red");
  red._id = "skin_red";
  ProductSkin& product = Asset<ProductSkin>("skin_red_product");
  product.purchaseInfo = &once;
  product._skin = &red;
  EXPECT_TRUE(product.Buy(false));
  EXPECT_TRUE(red.IsCollected());
  EXPECT_EQ(coins.Amount(), 50);
  // With the skin cleared but 50 coins left for a price of 10, only the stored purchase can be the
  // reason for the refusal that follows.
  eng::Prefs::SetInt("skin_red", 0);  // forget the skin, not the purchase
  EXPECT_FALSE(product.Buy(false));   // already bought: no second charge and no second skin
  EXPECT_EQ(coins.Amount(), 50);
  EXPECT_FALSE(red.IsCollected());
}

TEST_F(PurchaseTest, FreePurchaseChargesNothingAndMarksSinglePurchases) {
  SinglePurchaseInfo& once = Single("sp_gift", 1000);
  ProductCurrency& gift = Asset<ProductCurrency>("gift");
  gift.purchaseInfo = &once;
  gift._currency = &coins;
  gift._giveAmount = -5;  // a negative grant adds nothing
  // The price of 1000 is far above the 60 coins owned, so success here shows that a free purchase
  // skips the affordability check and yet marks the rule as bought.
  EXPECT_TRUE(gift.Buy(true));
  EXPECT_EQ(coins.Amount(), 60);
  EXPECT_TRUE(once.IsBought());
  EXPECT_EQ(eng::Prefs::GetString("sp_gift"), "t");
  // GetId puts sp_ in front of the purchase id even if the id already begins with it, whereas the
  // preference key is the bare purchase id.
  EXPECT_EQ(once.GetId(), "sp_sp_gift");
}

TEST_F(PurchaseTest, StartUnlockedCountsAsBoughtFromTheFirstQuestion) {
  SinglePurchaseInfo& once = Single("sp_starter", 10);
  once.startUnlocked = true;
  // The price of 10 is affordable with 60 coins, so the refusal comes from startUnlocked; merely
  // asking also writes the bought mark.
  EXPECT_FALSE(once.CanBuy());
  EXPECT_EQ(eng::Prefs::GetString("sp_starter"), "t");
}

TEST_F(PurchaseTest, PurchaseWithoutSyncValueIsNotBoughtAndNeverMarked) {
  std::vector<std::string> warnings;
  CloudPlayerPrefs::script()->OnVerbose.Add(
      [&](std::string text, Manager::LOG_TYPE) { warnings.push_back(text); });
  SinglePurchaseInfo& orphan = Asset<SinglePurchaseInfo>("orphan");
  orphan._purchaseId = "nowhere";
  EXPECT_FALSE(orphan.IsBought());
  // Without a sync value there is nowhere to record the purchase, so the call must leave the
  // preferences untouched instead of creating a key.
  orphan.BoughtPurchase();
  EXPECT_FALSE(eng::Prefs::HasKey("nowhere"));
  // Asserted rather than expected, because back() on an empty vector is undefined.
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.back(), "'nowhere' sync value was not found");
}

TEST_F(PurchaseTest, BoosterProductIsOfferedOnlyWithoutUses) {
  CountedObject& uses = Asset<CountedObject>("resurrect_uses");
  uses.saveId = "resurrect";
  Booster& booster = Asset<Booster>("resurrect");
  booster._countedObject = &uses;
  ProductBooster& product = Asset<ProductBooster>("resurrect_product");
  product._booster = &booster;
  product._giveAmount = 2;
  EXPECT_TRUE(product.IsAvailable());
  EXPECT_TRUE(product.Buy(true));
  EXPECT_EQ(uses.Amount(), 2);
  EXPECT_FALSE(product.IsAvailable());
  // One use left still blocks the offer; the product returns only when the count is 0.
  uses.SetAmount(1);
  EXPECT_FALSE(product.IsAvailable());
}

TEST_F(PurchaseTest, PackGivesItsContentsAndExpiresTwelveHoursAfterFirstLook) {
  Currency& gems = Asset<Currency>("gems");
  gems.saveId = "gems";
  ProductCurrency& gemProduct = Asset<ProductCurrency>("gems_5");
  gemProduct._currency = &gems;
  gemProduct._giveAmount = 5;
  gemProduct.purchaseInfo = &repeat;  // given for free inside the pack: never charged
  ProductPack& pack = Asset<ProductPack>("starter_pack");
  pack.id = "starter_pack_timer";
  // Contents are granted in a loop that has to pass over the null entry and the pack itself;
  // granting itself again would never end.
  pack.products = {&coinProduct, nullptr, &gemProduct, &pack};  // a pack inside itself is skipped
  pack.purchaseInfo = &repeat;

  EXPECT_TRUE(pack.IsAvailable());  // 10:00, the first question starts the timer
  // Twelve hours are 12 * 3600 = 43200 seconds, all of them left because the timer has only just
  // started.
  EXPECT_EQ(pack.GetSecondsToExpire(), 43200);
  EXPECT_TRUE(pack.Buy(false));
  // The pack and the coin product share the rule priced at 50. It is charged once, for the pack;
  // charging the contents as well would lower this balance.
  EXPECT_EQ(coins.Amount(), 60 - 50 + 100);
  EXPECT_EQ(gems.Amount(), 5);
  EXPECT_TRUE(log.ContainsPart("contains the pack starter_pack"));

  now += std::chrono::hours(12) - std::chrono::seconds(1);  // 21:59:59
  EXPECT_EQ(pack.GetSecondsToExpire(), 1);
  EXPECT_TRUE(pack.IsAvailable());
  now += std::chrono::seconds(1);  // 22:00
  // The limit is exclusive: one second is left at 43199 passed seconds, and at exactly 43200 the
  // pack is gone.
  EXPECT_FALSE(pack.IsAvailable());
  now += std::chrono::hours(30);
  // Now 42 hours after the start, the remaining time stays at 0 instead of turning negative.
  EXPECT_EQ(pack.GetSecondsToExpire(), 0);
}

TEST_F(PurchaseTest, UpgradeProductBuysOneStep) {
  UpgradeIntEndless& attack = Asset<UpgradeIntEndless>("Attack");
  ProductUpgrade& product = Asset<ProductUpgrade>("attack_product");
  product._upgrade = &attack;
  product.purchaseInfo = &repeat;
  // The link is needed in both directions: the product raises the upgrade's step, and the upgrade
  // gets its price through the product's purchase rule.
  attack.product = &product;
  EXPECT_EQ(attack.GetPrice(), &repeat._price);
  EXPECT_TRUE(product.Buy(false));
  EXPECT_EQ(attack.CurrStep(), 1);
  // The step is stored under the lower-case name, although the asset is called Attack.
  EXPECT_EQ(eng::Prefs::GetInt("attack"), 1);
  EXPECT_EQ(coins.Amount(), 10);
  // Only 10 of the needed 50 coins are left, so the step must stay at 1.
  EXPECT_FALSE(product.Buy(false));
  EXPECT_EQ(attack.CurrStep(), 1);
}

TEST_F(PurchaseTest, PriceProgressRemainderAndName) {
  Price p = PriceOf(0);
  coins.SetAmount(0);
  // Zero owned is answered before any division, so 0 of 0 yields 0 and not an undefined quotient.
  EXPECT_EQ(p.GetProgress(), 0.0f);  // nothing owned, even for a cost of 0
  p.SetAmount(120);
  coins.SetAmount(30);
  // 30 / 120 = 0.25 with 90 still missing. Above the price both values are capped: 200 coins give
  // 1 and 150 leave 0 to buy, not -30.
  EXPECT_FLOAT_EQ(p.GetProgress(), 0.25f);
  EXPECT_EQ(p.AmountRemainingToBuy(), 90);
  coins.SetAmount(200);
  EXPECT_EQ(p.GetProgress(), 1.0f);
  coins.SetAmount(150);
  EXPECT_EQ(p.AmountRemainingToBuy(), 0);
  EXPECT_EQ(p.ToString(), "price_co_coins");
  EXPECT_EQ(p.GetFormattedPrice(), "120");
  int updates = 0;
  p.OnAmountUpdate.Add([&] { ++updates; });
  p.SetAmount(5);
  EXPECT_EQ(updates, 1);
  // A price with no currency set counts as free: it can be afforded, and spending succeeds.
  Price free;
  EXPECT_TRUE(free.CanAfford());
  EXPECT_TRUE(free.SpendCurrency());
}

}  // namespace

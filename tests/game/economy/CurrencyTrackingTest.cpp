/*
 * Checks icon lookup, the counting of currency gains and the priority of tracked entries. Both
 * currencies belong to the fixture; the tests change them through SetAmount and read what the
 * observers made of it. An observer must be set up before the change it is meant to see, because a
 * gain is measured from the amount held at that time.
 */
#include <gtest/gtest.h>

#include "game/economy/CountedObjectGraphicsManager.h"
#include "game/economy/CurrencyTrack.h"
#include "game/economy/CurrencyTracker.h"
#include "game/economy/RepeatPurchase.h"
#include "game/support/EconomyFixture.h"

namespace {

struct CurrencyTrackingTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    coins.saveId = "coins";
    gems.saveId = "gems";
  }
  Currency& coins = Asset<Currency>("coins");
  Currency& gems = Asset<Currency>("gems");
};

TEST_F(CurrencyTrackingTest, GraphicsAreFoundByIdSoOneEntryServesEverySameSaveId) {
  auto& graphics = Asset<CountedObjectGraphics>("coins_graphics");
  graphics.countedObject = &coins;
  graphics.icon40 = "img/coin40.png";
  graphics.icon80 = "img/coin80.png";
  graphics.icon160 = "img/coin160.png";
  // The null entry stands first, so the lookup has to step over it to reach the coin graphics.
  resources.AddTemplate("CountedObjectGraphicsManager")
      .AddComponent<CountedObjectGraphicsManager>()
      ->_countedObjectGraphics = {nullptr, &graphics};
  CountedObjectGraphicsManager* manager = CountedObjectGraphicsManager::script();
  Currency& sameCoins = Asset<Currency>("coins_copy");
  sameCoins.saveId = "coins";
  EXPECT_EQ(manager->GetGraphicsFor(&sameCoins), &graphics);
  EXPECT_FALSE(manager->DoesExist(&gems));
  EXPECT_EQ(graphics.GetSizedIcon(CountedObjectGraphics::IconSizes::icon80), "img/coin80.png");
  EXPECT_EQ(graphics.GetSizedIcon(static_cast<CountedObjectGraphics::IconSizes>(7)), "");
}

TEST_F(CurrencyTrackingTest, TrackCountsOnlyIncreasesAndStopsWhenDestroyed) {
  coins.SetAmount(100);
  {
    CurrencyTrack track;
    track.Init(&coins);
    // From 100, the step to 150 earns 50, the fall to 120 earns nothing and the rise to 130 earns
    // 10, so 60 in total, although the net change is only 30.
    for (int amount : {150, 120, 130}) coins.SetAmount(amount);
    EXPECT_EQ(track.earned, 60);
  }
  coins.SetAmount(500);  // the destroyed track is no longer called
  EXPECT_EQ(coins.OnChange.count(), 0u);
}

TEST_F(CurrencyTrackingTest, TrackerReportsOnlyTheCurrenciesThatGrew) {
  coins.SetAmount(100);
  gems.SetAmount(5);
  auto* tracker = engine.CreateObject("tracker")->AddComponent<CurrencyTracker>();
  tracker->currencyTypesToTrack = {TrackedCurrency{&coins, nullptr, 0, 0},
                                   TrackedCurrency{&gems, nullptr, 0, 1}};
  // The tracker must have its starting amounts by the end of this frame: coins then go from 100 to
  // 160, while gems stay at 5 and are left out.
  engine.Frame();
  coins.SetAmount(160);
  std::vector<TrackedCurrency> gained = tracker->GetCurrenciesThatGained();
  ASSERT_EQ(gained.size(), 1u);
  EXPECT_EQ(gained[0].currency, &coins);
  EXPECT_EQ(gained[0].amountGained, 60);
}

TEST_F(CurrencyTrackingTest, PriorityFollowsTheRulesAffordability) {
  RepeatPurchase& rule = Asset<RepeatPurchase>("rule");
  rule._price._currency = &coins;
  rule._price._amount = 50;
  TrackedCurrency entry{&coins, nullptr, 0, 10};
  // The entry's own 10 counts alone without a rule, rises by 1 for a rule whose price is out of
  // reach and by 2 once the 50 coins are owned.
  EXPECT_EQ(entry.GetPriority(), 10);
  entry.purchaseInfo = &rule;
  EXPECT_EQ(entry.GetPriority(), 11);
  coins.SetAmount(50);
  EXPECT_EQ(entry.GetPriority(), 12);
}

}  // namespace

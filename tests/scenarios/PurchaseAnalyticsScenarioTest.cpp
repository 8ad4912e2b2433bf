// The coin purchase buttons from content report their taps through their analytics add-on: the
// upgrade tree's buy button and the skin picker's confirmation, an allowed tap once per purchase
// and a refused one as denied, with the purchase event only for what was bought.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "game/economy/Currency.h"
#include "game/progression/upgrades/CharacterUpgrades.h"
#include "game/progression/upgrades/UpgradeSection.h"
#include "game/ui/buttons/purchase/BrumloPurchaseButtonUpgrades.h"
#include "game/ui/buttons/purchase/OpenPurchaseButton.h"
#include "scenarios/EconomyMenuFixture.h"

namespace {

struct PurchaseAnalytics : EconomyMenuFixture {
  Currency& Coins() { return *content.Load<Currency>("data/economy/coins.json"); }
  int PurchaseEvents() {
    engine.RunFrames(2);
    int n = 0;
    for (const auto& call : services.analytics.DeliveredCalls("design"))
      if (call.value("name", "").rfind("button:buy:", 0) == 0) ++n;
    return n;
  }
};

// The attack row: 700 coins buy the first step (500) and one allowed tap is tracked; at 200 coins
// the next step (1000) is refused: nothing bought, the tap tracked as denied.
TEST_F(PurchaseAnalytics, TheUpgradeTreeTracksEachBuyAndEachRefusal) {
  OpenMenu();
  auto* tree = content.Load<CharacterUpgrades>("data/fighters/CharacterUpgrades.json");
  ASSERT_NE(tree, nullptr);
  Coins().SetAmount(700);
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Empty"));
  engine.CreateObject("Main Camera")->AddComponent<eng::Camera>();
  eng::GameObject* screen = eng::Instantiate(*content.LoadTemplate("templates/ui/upgrades/OverlayUpgrades.json"));
  engine.RunSeconds(1);
  UpgradeSection* attack = nullptr;
  for (UpgradeSection* row : screen->GetComponentsInChildren<UpgradeSection>())
    if (row->brumloUpgrade == tree->attack) attack = row;
  ASSERT_NE(attack, nullptr);

  attack->purchaseButton->OnPointerClick();
  EXPECT_EQ(Coins().Amount(), 200);
  EXPECT_EQ(DesignEvents("button:buy:upgrade"), 1);
  EXPECT_EQ(DesignEvents("button:buy:upgrade:denied"), 0);
  attack->purchaseButton->OnPointerClick();
  EXPECT_EQ(Coins().Amount(), 200) << "refused";
  EXPECT_EQ(tree->attack->CurrStep(), 1);
  EXPECT_EQ(DesignEvents("button:buy:upgrade"), 1) << "a refused tap is no buy";
  EXPECT_EQ(DesignEvents("button:buy:upgrade:denied"), 1);
}

// A skin bought in the skin picker: its confirmation's buy button is tracked under the product's
// name (ProductSkinCrimson), once.
TEST_F(PurchaseAnalytics, TheSkinConfirmationTracksTheBuyUnderTheProductsName) {
  Coins().SetAmount(2000);
  OpenMenu();
  Click("MenuUI/MainMenuPanel/RightColumn/SkinsButton");
  engine.RunSeconds(0.5f);
  eng::GameObject* tile = Find("OverlaySkinPicker(Clone)/Panel/Pages/Strip/Page1/TileCrimson");
  ASSERT_NE(tile, nullptr);
  auto* open = tile->GetComponentInChildren<OpenPurchaseButton>();
  ASSERT_NE(open, nullptr);
  open->OnPointerClick();
  engine.RunSeconds(0.6f);
  ASSERT_TRUE(Shows("OverlayConfirmPrice(Clone)/Panel/Buy"));
  EXPECT_EQ(PurchaseEvents(), 0) << "opening the confirmation buys nothing";
  Click("OverlayConfirmPrice(Clone)/Panel/Buy");
  engine.RunSeconds(0.6f);
  EXPECT_EQ(Coins().Amount(), 500);
  EXPECT_EQ(PurchaseEvents(), 1);
  EXPECT_EQ(DesignEvents("button:buy:productskincrimson"), 1) << "the product's name, made safe";
}

}  // namespace

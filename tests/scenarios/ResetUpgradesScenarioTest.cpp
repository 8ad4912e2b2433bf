// The upgrade screen's reset button from content, in the menu: every bought upgrade step back to
// the first, the reward ladder untouched however often it is pressed (never a free level), the
// menu's screens walked again, refused while the game is blocked; the reset survives a restart.
#include <gtest/gtest.h>

#include "game/economy/Currency.h"
#include "game/framework/GameBlockingLogic.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/upgrades/CharacterUpgrades.h"
#include "game/progression/upgrades/ResetUpgradesButton.h"
#include "game/progression/upgrades/UpgradeSection.h"
#include "game/ui/buttons/purchase/BrumloPurchaseButtonUpgrades.h"
#include "game/ui/overlays/resolver/OverlayResolver.h"
#include "scenarios/EconomyMenuFixture.h"

namespace {

// Drives the upgrade overlay with clicks, as a player would, and checks the outcome mainly on the
// content assets behind it. The accessors load the upgrade tree, the reward ladder and the coins
// by path on each use, so a check reads whatever the presses have changed by then. One test
// carries the same state through purchase, repeated resets, a blocked press, and the records
// closed and opened again.
struct ResetUpgrades : EconomyMenuFixture {
  CharacterUpgrades& Tree() { return *content.Load<CharacterUpgrades>("data/fighters/CharacterUpgrades.json"); }
  RewardLadder& Ladder() { return *content.Load<RewardLadder>("data/progression/RewardLadder.json"); }
  Currency& Coins() { return *content.Load<Currency>("data/economy/coins.json"); }
  static constexpr const char* SCREEN = "OverlayUpgrades(Clone)/Panel/";
};

TEST_F(ResetUpgrades, ResetsEveryUpgradeAndNeverClimbsTheLadder) {
  Coins().SetAmount(1500);
  OpenMenu();
  Click("MenuProgression/UpgradesButton");
  engine.RunSeconds(1);
  ASSERT_TRUE(Shows(std::string(SCREEN) + "ResetButton"));
  EXPECT_EQ(Shown(std::string(SCREEN) + "ResetButton/Label"), "Reset");
  // Two first steps at 500 coins each take the 1500 down to the 500 asserted below.
  for (UpgradeSection* row : Find("OverlayUpgrades(Clone)")->GetComponentsInChildren<UpgradeSection>())
    if (row->brumloUpgrade == Tree().attack || row->brumloUpgrade == Tree().defence) row->purchaseButton->OnPointerClick();
  ASSERT_EQ(Tree().attack->CurrStep(), 1);
  ASSERT_EQ(Tree().defence->CurrStep(), 1);
  ASSERT_EQ(Coins().Amount(), 500);
  Shoot("upgrades-reset-en");

  const int level = Ladder().Index();
  auto* reset = Find(std::string(SCREEN) + "ResetButton")->GetComponent<ResetUpgradesButton>();
  ASSERT_NE(reset, nullptr);
  OverlayResolver* resolver = OverlayResolver::script();
  ASSERT_NE(resolver, nullptr);
  // The resolver has to be idle before the press, or finding it resolving afterwards would prove
  // nothing.
  engine.RunSeconds(1);
  ASSERT_FALSE(resolver->IsResolving());
  reset->OnPointerClick();
  EXPECT_TRUE(resolver->IsResolving()) << "the menu's screens are walked again";
  EXPECT_EQ(Tree().attack->CurrStep(), 0);
  EXPECT_EQ(Tree().defence->CurrStep(), 0);
  // These presses find both upgrades already at step 0, so a ladder that climbed with each press
  // would show here.
  for (int press = 0; press < 3; ++press) {
    engine.RunSeconds(0.5f);
    reset->OnPointerClick();
  }
  EXPECT_EQ(Ladder().Index(), level) << "a reset is never a free level";
  EXPECT_EQ(Coins().Amount(), 500) << "a reset gives nothing back and takes nothing";

  // Refused while the game is blocked.
  Tree().attack->Upgrade();
  // The direct Upgrade() above puts the attack back at step 1, so the blocked press has something
  // to leave alone and the press after UnBlock() has something to take back.
  auto* blocking = engine.CreateObject("Blocking")->AddComponent<GameBlockingLogic>();
  blocking->Block();
  reset->OnPointerClick();
  EXPECT_EQ(Tree().attack->CurrStep(), 1);
  blocking->UnBlock();
  reset->OnPointerClick();
  EXPECT_EQ(Tree().attack->CurrStep(), 0);

  CloseRecords();
  OpenRecords();
  EXPECT_EQ(Tree().attack->CurrStep(), 0);
  EXPECT_EQ(Tree().defence->CurrStep(), 0);
  EXPECT_EQ(Ladder().Index(), level);
}

}  // namespace

/*
 * Tests the stored state of skins and upgrades: whether a skin is collected, new and shown, and
 * which step an upgrade has reached. Each value is kept in Prefs under a key built from the
 * asset's id or lower-case name. The tests change an asset through its methods and then check the
 * stored value, the events and the next read, or write Prefs directly to show how out-of-range
 * values are read.
 */
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "game/economy/ProductUpgrade.h"
#include "game/economy/RepeatPurchase.h"
#include "game/progression/skins/Skin.h"
#include "game/progression/upgrades/UpgradeIntEndless.h"
#include "game/support/EconomyFixture.h"

namespace {

struct SkinAndUpgradeTest : test::EconomyFixture {};

TEST_F(SkinAndUpgradeTest, CollectingStoresCollectedAndNewOnce) {
  Skin& red = Asset<Skin>("red");
  red._id = "skin_red";
  std::vector<std::string> events;
  red.IsNewChange.Add([&] { events.push_back("IsNewChange"); });
  red.OnCollected.Add([&] { events.push_back("OnCollected"); });
  EXPECT_FALSE(red.IsCollected());
  EXPECT_TRUE(red.Collect());
  EXPECT_FALSE(red.Collect());
  EXPECT_EQ(events, (std::vector<std::string>{"IsNewChange", "OnCollected"}));
  EXPECT_EQ(eng::Prefs::GetInt("skin_red"), 1);
  EXPECT_TRUE(red.IsNew());
  EXPECT_FALSE(red.WasShown());

  Skin& basic = Asset<Skin>("basic");
  basic._id = "skin_basic";
  basic.alwaysAvailable = true;
  // An always available skin already counts as collected, so Collect() returns false, both setters
  // are ignored and no key is written for it.
  EXPECT_FALSE(basic.Collect());
  basic.SetIsNew(true);
  basic.SetWasShown(false);
  EXPECT_TRUE(basic.IsCollected());
  EXPECT_FALSE(basic.IsNew());
  EXPECT_TRUE(basic.WasShown());
  EXPECT_FALSE(eng::Prefs::HasKey("skin_basic"));
  EXPECT_FALSE(eng::Prefs::HasKey("skin_basic_new"));
}

TEST_F(SkinAndUpgradeTest, EndlessUpgradeStepsUpUnderItsLowerCaseName) {
  UpgradeIntEndless& defence = Asset<UpgradeIntEndless>("Defence");
  EXPECT_EQ(defence.CurrStep(), 0);
  EXPECT_EQ(defence.GetValue(), 100);
  EXPECT_EQ(defence.GetProgress(), 0.0f);
  EXPECT_TRUE(defence.IsUpgradeable());
  std::vector<std::string> events;
  defence.Changed.Add([&] { events.push_back("Changed"); });
  defence.Upgraded.Add([&] { events.push_back("Upgraded"); });
  for (int i = 0; i < 3; ++i) defence.Upgrade();
  EXPECT_EQ(defence.CurrStep(), 3);
  // The value starts at 100 and gains 50 a step: 100 + 3 x 50 = 250.
  EXPECT_EQ(defence.GetValue(), 250);
  EXPECT_EQ(eng::Prefs::GetInt("defence"), 3);
  // Three upgrades raise two events each, Changed before Upgraded.
  EXPECT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0], "Changed");
  EXPECT_EQ(events[1], "Upgraded");
  EXPECT_TRUE(log.Contains("UpgradeTemplate.Upgrade();"));

  eng::Prefs::SetInt("defence", -5);
  EXPECT_EQ(defence.CurrStep(), 0);
  EXPECT_EQ(eng::Prefs::GetInt("defence"), -5);  // a read never rewrites
  eng::Prefs::SetInt("defence", 2147483647);
  // The highest step is one below the int maximum, so even CurrStep() + 1 still fits an int.
  EXPECT_EQ(defence.CurrStep(), 2147483646);
  defence.Upgrade();  // already at the last step: stays there
  EXPECT_EQ(defence.CurrStep(), 2147483646);
  EXPECT_EQ(defence.GetValue(), 2147483647);  // saturates
}

TEST_F(SkinAndUpgradeTest, LockedOrStepLessUpgradesIgnoreUpgradeAndResetStillRaises) {
  UpgradeIntEndless& attack = Asset<UpgradeIntEndless>("attack");
  attack.locked = true;
  attack.Upgrade();
  EXPECT_EQ(attack.CurrStep(), 0);
  UpgradeTemplate& plain = Asset<UpgradeTemplate>("plain");
  // The plain template has no steps to climb, so Upgrade() leaves it at 0 just as the lock does
  // for attack.
  EXPECT_FALSE(plain.IsUpgradeable());
  plain.Upgrade();
  EXPECT_EQ(plain.CurrStep(), 0);
  int resets = 0;
  attack.Reset.Add([&] { ++resets; });
  attack.ResetUpgrade();
  // Reset is raised although the upgrade is locked and already at step 0, so a listener cannot
  // take the event as proof that a step was lost.
  EXPECT_EQ(resets, 1);
  plain.alwaysAvailable = false;
  EXPECT_FALSE(plain.Available());
  plain.SetAvailable(true);
  EXPECT_TRUE(plain.Available());
  EXPECT_EQ(eng::Prefs::GetInt("plain_available"), 1);
}

}  // namespace

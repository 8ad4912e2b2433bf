/*
 * Tests how rewards turn an authored amount, a multiplier and a ratio into something the player
 * holds: coins, experience, counted objects, skins or upgrades. Each test builds reward assets,
 * points them at a target, claims them and reads the target back. The later tests cover coins that
 * build up over time and move the fixture's clock by hand, so no real waiting is involved. There
 * the order of calls matters: the first read starts the clock, claims leave it running and Reset
 * starts it again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/economy/CountedObject.h"
#include "game/progression/xp/Belt.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/rewards/RewardCharacter.h"
#include "game/progression/rewards/RewardCountedObject.h"
#include "game/progression/rewards/RewardCurrency.h"
#include "game/progression/rewards/RewardCurrencyRandomRange.h"
#include "game/progression/rewards/RewardCurrencyTimer.h"
#include "game/progression/rewards/RewardOfflineEarnings.h"
#include "game/progression/rewards/RewardUpgradeUnlock.h"
#include "game/progression/rewards/RewardXP.h"
#include "game/progression/upgrades/UpgradeBrumlo.h"
#include "game/publisher/LogTool.h"
#include "game/support/ProgressionFixture.h"

namespace {

// Adds a counted object separate from the fixture's coins, so a test can tell by where an amount
// lands which kind of reward granted it.
struct RewardTest : test::ProgressionFixture {
  CountedObject& uses = Asset<CountedObject>("uses");
  void SetUp() override {
    ProgressionFixture::SetUp();
    uses.saveId = "booster_uses";
  }
};

// A bundle claims in list order; the XP gain climbs the ladder when it crosses a threshold.
TEST_F(RewardTest, BundleClaimsEachRewardOnceInListOrder) {
  auto& gold = MakeReward<RewardCurrency>("gold", 50);
  gold._currency = &coins;
  auto& experience = MakeReward<RewardXP>("experience", 30);
  experience._XPSystem = &xp;
  Rewards& bundle = Asset<Rewards>("bundle");
  bundle._rewards = {&gold, &experience};
  std::vector<std::string> order;
  // The handlers read the amount while they run, so each entry records the state at the moment of
  // the event and not only that it was raised.
  coins.OnChange.Add([&](CountedObject*) { order.push_back("coins " + std::to_string(coins.Amount())); });
  xp.Update.Add([&] { order.push_back("xp " + std::to_string(xp.GetXP())); });
  ladder.Changed.Add([&] { order.push_back("climb"); });

  // The first argument is the multiplier and the second the ratio: 50 x 2 gives 100 coins and 30 x
  // 2 gives 60 XP.
  bundle.ClaimAll(2, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"coins 100", "xp 60"}));
  order.clear();
  bundle.ClaimAll(1, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"coins 150", "xp 90"}));
  order.clear();
  bundle.ClaimAll(1, 1);
  // XP goes 60, 90, 120 and the climb appears only with 120, so the threshold lies above 90 and at
  // most at 120. The climb comes after the XP update, so a listener to Changed finds the new XP in
  // place.
  EXPECT_EQ(order, (std::vector<std::string>{"coins 200", "xp 120", "climb"}));
}

// Counted objects take the floor; coins and XP round halves to even; products saturate.
TEST_F(RewardTest, AmountsRoundByKindAndNeverOverflow) {
  auto& counted = MakeReward<RewardCountedObject>("counted", 0);
  counted._object = &uses;
  auto& gold = MakeReward<RewardCurrency>("gold", 0);
  gold._currency = &coins;
  auto& experience = MakeReward<RewardXP>("experience", 0);
  experience._XPSystem = &xp;
  struct Case {
    Reward* reward;
    int amount;
    int multiplier;
    float ratio;
    int granted;
  };
  // The half-way rows are chosen to tell the roundings apart. For gold, 2.5 giving 2 rules out
  // rounding halves up, and 3.5 giving 4 rules out the floor. For counted objects, -3.5 giving -4
  // rules out cutting off the fraction, which would give -3. The large row is 2^32, which would
  // wrap to 0 in 32 bits.
  const Case cases[] = {
      {&counted, 3, 1, 0.5f, 1},    // floor(1.5)
      {&counted, 7, 1, -0.5f, -4},  // floor(-3.5)
      {&gold, 5, 1, 0.5f, 2},       // 2.5 to even
      {&gold, 7, 1, 0.5f, 4},       // 3.5 to even
      {&gold, 3, 3, 1.0f, 9},
      {&gold, -5, 1, 1.0f, 0},                // a currency never loses coins to a reward
      {&gold, 1 << 30, 4, 1.0f, 2147483647},  // saturates
      {&experience, 5, 1, 0.5f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward->name + " " + std::to_string(c.amount) + " x" + std::to_string(c.multiplier));
    // Every target starts from zero for each row, so an expected value stands alone and the rows
    // can be reordered.
    uses.SetAmount(0);
    coins.SetAmount(0);
    // The XP is cleared through its stored key, so this relies on GetXP() reading the stored value
    // afresh.
    eng::Prefs::SetInt("xpsystem_amount", 0);
    c.reward->amount = c.amount;
    c.reward->Claim(c.multiplier, c.ratio);
    const int granted = c.reward == &counted ? uses.Amount()
                        : c.reward == &gold  ? coins.Amount()
                                             : xp.GetXP();
    EXPECT_EQ(granted, c.granted);
  }
  gold.amount = 5;
  // GetAmount keeps the sign, 5 x -3 = -15. The stop at zero in the table above applies when a
  // currency is claimed, not when its amount is read.
  EXPECT_EQ(gold.GetAmount(-3), -15);
  // The product is -2^33, far below the int range, so it stops at the minimum. The minimum is
  // written as -2147483647 - 1 because 2147483648 itself does not fit an int.
  EXPECT_EQ(Reward::SaturatingMultiply(-65536, 65536 * 2), -2147483647 - 1);
}

TEST_F(RewardTest, PossessionsAreAlwaysOwnedAndSetTheirTargetOnce) {
  Belt& belt = Asset<Belt>("belt");
  belt.saveId = "belt";
  belt.beltStep.resize(3);
  auto& beltReward = MakeReward<RewardCountedObject>("belt2", 2);
  beltReward._object = &belt;
  beltReward.additive = false;
  auto& booster = MakeReward<RewardCountedObject>("booster", 1);
  booster._object = &uses;
  BrumloSkin& skin = Asset<BrumloSkin>("red");
  skin._id = "skin_red";
  auto& character = MakeReward<RewardCharacter>("character", 1);
  character._skin = &skin;
  UpgradeBrumlo& punch = Asset<UpgradeBrumlo>("PowerPunch");
  punch.alwaysAvailable = false;
  auto& unlock = MakeReward<RewardUpgradeUnlock>("unlock", 1);
  unlock._upgrade = &punch;
  auto& bonus = MakeReward<RewardOfflineEarnings>("bonus", 20);
  bonus._object = &uses;
  // The next four rewards get no target here. ShouldAlwaysOwn() has to answer without one, and
  // gold is claimed in this state at the end.
  auto& gold = MakeReward<RewardCurrency>("gold", 1);
  auto& experience = MakeReward<RewardXP>("experience", 1);
  auto& random = MakeReward<RewardCurrencyRandomRange>("random", 1);
  auto& earnings = MakeReward<RewardCurrencyTimer>("earnings", 1);

  // The belt and the booster use the same reward class and still answer differently, so the answer
  // follows how a reward is set up and not just its class.
  const std::pair<Reward*, bool> owned[] = {
      {&beltReward, true}, {&booster, false},    {&character, true}, {&unlock, true},    {&bonus, true},
      {&gold, false},      {&experience, false}, {&random, false},   {&earnings, false},
  };
  for (auto [reward, always] : owned) EXPECT_EQ(reward->ShouldAlwaysOwn(), always) << reward->name;
  EXPECT_FALSE(bonus.additive);  // a bonus granted again at every start-up must not add

  int beltWrites = 0;
  belt.OnChange.Add([&](CountedObject*) { ++beltWrites; });
  // Two rounds separate setting from adding: the belt reads 3 after both, while the additive
  // booster goes from 1 to 2.
  for (int i = 0; i < 2; ++i) {
    beltReward.Claim(3, 0.5f);  // multiplier and ratio apply: floor(3)
    booster.Claim(1, 1);
    // A ratio of 0 would shrink a counted amount to nothing, but a skin or an upgrade is owned or
    // not, so both are granted all the same.
    character.Claim(5, 0);
    unlock.Claim(5, 0);
  }
  EXPECT_EQ(belt.Amount(), 3);
  // The second claim sets the same 3 again and still raises OnChange, so listeners must cope with
  // a change that changes nothing.
  EXPECT_EQ(beltWrites, 2);
  EXPECT_EQ(uses.Amount(), 2);
  EXPECT_TRUE(skin.IsCollected());
  EXPECT_TRUE(punch.Available());
  EXPECT_TRUE(character.IsSkin(&skin));
  EXPECT_FALSE(character.IsSkin(nullptr));
  EXPECT_TRUE(unlock.IsUpgrade(&punch));

  gold.Claim(1, 1);  // no target: logged, nothing granted
  EXPECT_TRUE(log.ContainsPart("Reward gold has no _currency"));
}

TEST_F(RewardTest, RandomCoinsGrantWhatWasLastShown) {
  // A fixed seed repeats the same draws on each run, which keeps the check for more than one
  // distinct amount from failing by chance.
  eng::Random::InitState(7);
  auto& random = MakeReward<RewardCurrencyRandomRange>("random", 10);
  random._currency = &coins;
  random.Claim(1, 1);
  EXPECT_EQ(coins.Amount(), 10);  // nothing drawn yet: the authored amount
  std::set<int> shown;
  for (int i = 0; i < 20; ++i) {
    // Offer() draws the amount and GetAmount() only scales it, so reading it again for display
    // does not change what a claim will grant.
    random.Offer();
    const int amount = random.GetAmount(2);
    EXPECT_EQ(random.GetAmount(2), amount) << "one amount per offer";
    EXPECT_EQ(amount % 2, 0);
    // Dividing by the multiplier 2 gives back the drawn amount, which lies from 85 to 149; 150 is
    // excluded.
    EXPECT_GE(amount / 2, 85);
    EXPECT_LT(amount / 2, 150);
    shown.insert(amount);
  }
  EXPECT_GT(shown.size(), 1u);
  // No Offer() comes between this read and the claim, so a claim with multiplier 3 must grant
  // exactly three times this amount.
  const int last = random.GetAmount(1);
  coins.SetAmount(0);
  random.Claim(3, 1);
  EXPECT_EQ(coins.Amount(), 3 * last);
}

TEST_F(RewardTest, IconForAMultiplierFallsBackToTheDefault) {
  eng::GameObject& plain = resources.AddTemplate("IconPlain");
  eng::GameObject& doubled = resources.AddTemplate("IconDouble");
  eng::GameObject& doubledLater = resources.AddTemplate("IconDoubleLater");
  auto& gold = MakeReward<RewardCurrency>("gold", 1);
  gold.icon = &plain;
  // Two entries share the multiplier 2 and the later one wins, so a search that stops at the first
  // match would break this. Multipliers 1 and 3 have no entry and get the plain icon.
  gold.iconsForMultipliers = {{&doubled, 2}, {&doubledLater, 2}};
  EXPECT_EQ(gold.GetIconForMultiplier(2).Get(), &doubledLater);
  EXPECT_EQ(gold.GetIconForMultiplier(3).Get(), &plain);
  EXPECT_EQ(gold.GetIconForMultiplier(1).Get(), &plain);
}

// Timed earnings paid into the fixture's coins, with a counted object as a percentage booster: at
// 50 it lifts the cap from 100 to 150. The base SetUp has to run first, as it prepares the shared
// state.
struct OfflineEarningsTest : RewardTest {
  RewardCurrencyTimer& earnings = Asset<RewardCurrencyTimer>("earnings");
  CountedObject& bonus = Asset<CountedObject>("offline_bonus");
  void SetUp() override {
    RewardTest::SetUp();
    bonus.saveId = "offline_bonus";
    earnings._currency = &coins;
    earnings.offlineEarning = &bonus;
  }
  // Moves the fixture's clock forward, so recharge time passes at once.
  void Wait(int minutes) { now += std::chrono::minutes(minutes); }
};

// The coins fill up over the recharge time to the boosted cap and stay there; the clock starts on
// its first read and keeps running across claims until Reset.
TEST_F(OfflineEarningsTest, CoinsFillUpToTheBoostedCap) {
  // This read starts the clock and stores the key checked next. No time has passed yet, so the
  // amount is 0, and the waits below count from this moment.
  EXPECT_EQ(earnings.GetAmount(1), 0);
  EXPECT_TRUE(eng::Prefs::HasKey("time_rewards_time_left"));
  EXPECT_TRUE(log.Contains("PersistentTimers.GetPassedMinutes(SAVE_PREFIX0"));
  struct Case {
    int waited;  // total minutes on the clock
    int bonusPercent;
    int multiplier;
    int amount;
    bool available;
  };
  // The cap of 100 fills evenly over 180 minutes. Four minutes give 2.22, read as 2 and not yet
  // available; five give 2.78, read as 3 and available. With a bonus of 50 the cap is 150, so 90
  // minutes give 75.
  const Case cases[] = {
      {4, 0, 1, 2, false},    {5, 0, 1, 3, true},      {90, 0, 1, 50, true},     {90, 0, 2, 100, true},
      {180, 0, 1, 100, true}, {5000, 0, 1, 100, true}, {5000, 50, 1, 150, true}, {90, 50, 1, 75, true},
  };
  // Each row is measured from this same start, so the waits do not add up and a later row may go
  // back in time, as from 5000 to 90.
  const auto start = now;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.waited) + " min, bonus " + std::to_string(c.bonusPercent));
    now = start + std::chrono::minutes(c.waited);
    bonus.SetAmount(c.bonusPercent);
    EXPECT_EQ(earnings.GetAmount(c.multiplier), c.amount);
    EXPECT_EQ(earnings.IsRewardAvailable(), c.available);
  }
  bonus.SetAmount(50);
  EXPECT_EQ(earnings.GetMaxEarningsWithBooster(), 150);
  EXPECT_FLOAT_EQ(earnings.GetCurrentBooster(), 1.5f);

  // The elapsed time is now negative, and the amount stops at 0 instead of following it below.
  now = start - std::chrono::minutes(30);  // the device clock set back before the start
  EXPECT_EQ(earnings.GetAmount(1), 0);
  earnings._rechargeTimeInMinutes = 0;  // authoring fault: the cap at once, never a division by zero
  // The cap is 150 and not 100 because the bonus still holds 50. It is reached although the clock
  // still stands before the start.
  EXPECT_EQ(earnings.GetAmount(1), 150);
}

TEST_F(OfflineEarningsTest, ClaimsCountAndReportThenResetRestartsTheClock) {
  const bool debug = std::exchange(LogTool::debug, true);  // the analytics facade logs its events
  // This read starts the clock. Without it the 90 minutes would pass before the clock was running,
  // and the claim would find nothing to pay.
  earnings.GetAmount(1);
  Wait(90);
  earnings.Claim(1, 1);
  EXPECT_EQ(coins.Amount(), 50);
  // The count is read from the class and not from this asset, so timed rewards share one count.
  EXPECT_EQ(RewardCurrencyTimer::TimesClaimed(), 1);
  EXPECT_TRUE(log.ContainsPart("timed_reward:time_since_last_claim  90.0"));
  EXPECT_TRUE(log.ContainsPart("timed_reward:times_claimed  1.0"));
  earnings.Claim(2, 0.5f);  // the clock still runs: 50 again, x2, halved
  EXPECT_EQ(coins.Amount(), 100);
  EXPECT_EQ(RewardCurrencyTimer::TimesClaimed(), 2);
  EXPECT_TRUE(log.ContainsPart("timed_reward:times_claimed  2.0"));

  earnings.Reset();
  EXPECT_TRUE(log.Contains("ResetTimer:time_rewards_time_left"));
  EXPECT_EQ(earnings.GetAmount(1), 0);
  // 18 of 180 minutes is a tenth of the cap, so 10. Had Reset() not restarted the clock, 108
  // minutes would have given 60.
  Wait(18);
  EXPECT_EQ(earnings.GetAmount(1), 10);
  EXPECT_EQ(earnings.GetTrackingId(),
            (std::vector<std::string>{"timed_reward:time_since_last_claim", "timed_reward:times_claimed"}));

  EXPECT_TRUE(earnings.Available());
  // With alwaysAvailable off the answer comes from a stored flag, which reads as false until
  // SetAvailable() writes it.
  earnings.alwaysAvailable = false;
  EXPECT_FALSE(earnings.Available());
  earnings.SetAvailable(true);
  EXPECT_EQ(eng::Prefs::GetInt("time_rewards_available"), 1);
  EXPECT_TRUE(earnings.Available());
  LogTool::debug = debug;
}

}  // namespace

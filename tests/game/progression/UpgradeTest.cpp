/*
 * Checks upgrades from purchase to content rules: prices that grow with the step, finite upgrades
 * that walk a list of steps, trees that search and total their upgrades, and the messages reported
 * for wrongly built content. An upgrade points to a product and the product to a price rule, while
 * OnCreate() fills in the links back, so the forward links must be set before it runs. Buying the
 * product then spends coins and advances the upgrade, which in turn changes the price read next.
 * The tests share one currency, and each sets the coins it needs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/storage/Prefs.h"
#include "game/economy/Currency.h"
#include "game/economy/ProductUpgrade.h"
#include "game/economy/RepeatPurchase.h"
#include "game/progression/upgrades/CharacterUpgrades.h"
#include "game/progression/upgrades/UpgradeGetLucky.h"
#include "game/progression/upgrades/UpgradePurchaseInfo.h"
#include "game/support/EconomyFixture.h"

namespace {

// Collects what a content rule reports, as "field: message".
struct Issues : eng::ContentIssues {
  void Report(const std::string& field, const std::string& message) override {
    lines.push_back(field + ": " + message);
  }
  // The rules tested here must work without a content database: one that asks for it ends the
  // whole test run.
  eng::ContentDatabase& database() override { std::abort(); }
  std::vector<std::string> lines;
};

struct UpgradeTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    coins.saveId = "coins";
  }
  // An endless upgrade sold through an upgrade product priced by an upgrade purchase rule, linked
  // the way content links it (upgrade -> product -> rule) and completed by the upgrade's load.
  template <class T>
  T& Endless(const std::string& name) {
    auto& rule = Asset<UpgradePurchaseInfo>("Purchase" + name);
    rule._basePrize._currency = &coins;
    auto& product = Asset<ProductUpgrade>("Product" + name);
    product.purchaseInfo = &rule;
    auto& upgrade = resources.AddAsset<T>("data/" + name + ".json");
    upgrade.name = name;
    upgrade.product = &product;
    upgrade.OnCreate();
    return upgrade;
  }
  // Makes a plain product with a fixed price, unlike the endless products, whose price follows the
  // upgrade's step.
  Product* ProductOf(const std::string& name, int price) {
    auto& rule = Asset<RepeatPurchase>("rule_" + name);
    rule._price._currency = &coins;
    rule._price._amount = price;
    auto& product = Asset<Product>(name);
    product.purchaseInfo = &rule;
    return &product;
  }

  Currency& coins = Asset<Currency>("coins");
};

TEST_F(UpgradeTest, BuyingEndlessStepsSpendsAGrowingPrice) {
  auto& attack = Endless<UpgradeAttack>("Attack");
  auto* product = static_cast<ProductUpgrade*>(attack.product);
  ASSERT_EQ(product->_upgrade, &attack);  // the back links filled in at load
  ASSERT_EQ(static_cast<UpgradePurchaseInfo*>(product->purchaseInfo)->upgrade, &attack);
  // Counts price notifications through all the purchases below. It must still be zero at the end,
  // although the price has gone from 500 to 2000.
  int priceUpdates = 0;
  attack.GetPrice()->OnAmountUpdate.Add([&] { ++priceUpdates; });
  EXPECT_EQ(attack.GetPrice()->GetCostAmount(), 500);
  EXPECT_EQ(attack.GetPrice()->GetCurrency(), &coins);

  coins.SetAmount(3000);
  EXPECT_TRUE(product->Buy(false));  // 500
  EXPECT_TRUE(product->Buy(false));  // 1000
  EXPECT_EQ(attack.CurrStep(), 2);
  // The two purchases cost 500 and 1000, so 3000 coins drop to 1500, exactly the price of the
  // third.
  EXPECT_EQ(coins.Amount(), 1500);
  EXPECT_EQ(attack.GetPrice()->GetCostAmount(), 1500);
  EXPECT_TRUE(product->Buy(false));
  EXPECT_EQ(coins.Amount(), 0);
  EXPECT_EQ(attack.GetPrice()->GetCostAmount(), 2000);
  EXPECT_FALSE(product->Buy(false));  // cannot afford: nothing changes
  EXPECT_EQ(attack.CurrStep(), 3);
  EXPECT_EQ(attack.GetPrice()->GetCostAmount(), 2000);
  EXPECT_EQ(priceUpdates, 0);  // the price is computed on reading: reading it writes nothing
}

TEST_F(UpgradeTest, UpgradePriceRoundsHalvesToEvenAndHoldsAtTheIntegerLimit) {
  auto& defence = Endless<UpgradeDefence>("Defence");
  auto* rule = static_cast<UpgradePurchaseInfo*>(defence.product->purchaseInfo);
  struct Case {
    float base, step;
    int currStep, price;
  };
  // The price is base + step x currStep, rounded to the nearest integer with halves going to the
  // even neighbour: 0 + 0.5 x 5 = 2.5 gives 2, while 0.5 x 7 = 3.5 gives 4. The last two rows go
  // far past the int range in each direction and must stop at its limits instead of wrapping.
  const Case cases[] = {{0.5f, 1, 0, 0},
                        {1.5f, 1, 0, 2},
                        {2.5f, 1, 0, 2},
                        {0, 0.5f, 5, 2},
                        {0, 0.5f, 7, 4},
                        {500, 500, 3, 2000},
                        {500, 500, 2147483646, 2147483647},
                        {-500, -500, 2147483646, std::numeric_limits<int>::min()}};
  for (const Case& c : cases) {
    // The rule is changed in place with no further load or notification, which works because the
    // price is computed anew at each reading.
    rule->baseAmount = c.base;
    rule->stepAmount = c.step;
    defence.SetCurrStep(c.currStep);
    EXPECT_EQ(defence.GetPrice()->GetCostAmount(), c.price) << c.base << " + " << c.step << " x " << c.currStep;
  }
  // The price is reached through the product, so an upgrade without one has no price object, and
  // callers must expect null.
  defence.product = nullptr;
  EXPECT_EQ(defence.GetPrice(), nullptr);
}

TEST_F(UpgradeTest, FiniteUpgradeWalksItsAuthoredSteps) {
  auto& lucky = Asset<UpgradeGetLucky>("Lucky");
  // A finite upgrade without steps must answer with null or zero instead of indexing into the
  // empty list.
  EXPECT_EQ(lucky.GetStep(), nullptr);
  EXPECT_EQ(lucky.GetPrice(), nullptr);
  EXPECT_EQ(lucky.GetProgress(), 0.0f);
  lucky.Validate();  // adds the one required step
  ASSERT_EQ(lucky.GetTotalSteps(), 1);
  // Progress is the current step over the last index, so a single step would divide zero by zero.
  // It counts as complete instead.
  EXPECT_EQ(lucky.GetProgress(), 1.0f);
  EXPECT_FALSE(lucky.IsUpgradeable());
  lucky.RemoveStep();  // never below the required count
  EXPECT_EQ(lucky.GetTotalSteps(), 1);

  lucky.AddStep();
  lucky.AddStep();
  // Validate() should raise this negative value to 0 and leave the valid 0.25 of the next step as
  // it is.
  lucky.steps[0].value = -3;
  lucky.steps[1].value = 0.25f;
  lucky.steps[1].product = ProductOf("lucky_2", 40);
  lucky.steps[2].value = 0.5f;
  lucky.Validate();
  EXPECT_EQ(lucky.steps[0].value, 0.0f);  // raised to the minimum
  EXPECT_EQ(lucky.steps[1].value, 0.25f);

  EXPECT_TRUE(lucky.IsUpgradeable());
  lucky.Upgrade();
  EXPECT_EQ(lucky.GetStep(), &lucky.steps[1]);
  EXPECT_EQ(lucky.GetNextStep(), &lucky.steps[2]);
  EXPECT_EQ(lucky.GetPrice()->GetCostAmount(), 40);
  EXPECT_EQ(lucky.GetProduct(), lucky.steps[1].product) << "the current step's product sells the next";
  EXPECT_FLOAT_EQ(lucky.GetValue(), 0.25f);
  // Step 1 of three is halfway, since the last index is 2 and 1 / 2 = 0.5.
  EXPECT_FLOAT_EQ(lucky.GetProgress(), 0.5f);
  // Steps beyond the list are held to the last index, so 7 is stored as 2.
  lucky.SetCurrStep(7);
  EXPECT_EQ(eng::Prefs::GetInt("lucky"), 2);
  EXPECT_EQ(lucky.GetNextStep(), nullptr);
  EXPECT_TRUE(lucky.IsFullyUpgraded());

  lucky.RemoveStep();  // the stored step is now beyond the last: Validate lowers it
  // Two steps remain, with 1 as the last index, yet the stored 2 is untouched: RemoveStep()
  // changes only the list, and Validate() writes the corrected step.
  EXPECT_EQ(eng::Prefs::GetInt("lucky"), 2);
  lucky.Validate();
  EXPECT_EQ(eng::Prefs::GetInt("lucky"), 1);
}

TEST_F(UpgradeTest, TreeFindsByExactClassAndAsksOnlyAvailableUpgradesForAnAffordablePrice) {
  auto& attack = Endless<UpgradeAttack>("Attack");
  auto& defence = Endless<UpgradeDefence>("Defence");
  auto& power = Endless<UpgradePowerPunch>("PowerPunch");
  auto& lucky = Asset<UpgradeGetLucky>("Lucky");
  lucky.ValidatedAddStep();
  lucky.steps[0].product = ProductOf("lucky_1", 10);
  lucky.alwaysAvailable = false;
  CharacterUpgrades& tree = Asset<CharacterUpgrades>("tree");
  // The unset entry in the middle makes sure that searches, totals and price checks all step over
  // null.
  tree.upgrades = {&attack, nullptr, &defence, &power, &lucky};

  EXPECT_TRUE(tree.HasUpgrade<UpgradeAttack>());
  // The search compares exact classes, so asking for a general kind does not return a more
  // specific upgrade from the list.
  EXPECT_FALSE(tree.HasUpgrade<UpgradeIntEndless>());
  EXPECT_EQ(tree.GetUpgrade<UpgradeDefence>(), &defence);
  EXPECT_EQ(tree.GetUpgrade<UpgradeFloat>(), nullptr);

  // One coin short of the 500 that each endless upgrade costs, which leaves only lucky at 10
  // within reach.
  coins.SetAmount(499);
  EXPECT_FALSE(tree.IsUpgradeable());  // the affordable one is not available
  lucky.SetAvailable(true);
  EXPECT_TRUE(tree.IsUpgradeable());
  lucky.SetAvailable(false);
  defence.Upgrade();  // defence now costs 1000, the others 500
  // Exactly the price is enough: 500 coins still cover attack and power, though no longer defence.
  coins.SetAmount(500);
  EXPECT_TRUE(tree.IsUpgradeable());
  attack.locked = true;  // neither locked nor the upgrade's own test counts
  EXPECT_TRUE(tree.IsUpgradeable());

  // Three endless upgrades: the step total needs more than 32 bits.
  EXPECT_EQ(tree.GetTotalAmountOfSteps(), 3LL * 2147483646);
  // Only defence has been upgraded, and only once.
  EXPECT_EQ(tree.GetCurrentTotalSteps(), 1);
  // One step out of 6442450938 is tiny but must not vanish, as it would in an integer division.
  EXPECT_GT(tree.GetTotalProgressOfSteps(), 0.0f);
  EXPECT_FALSE(tree.AllStepsUpgraded());
  for (UpgradeTemplate* u : std::initializer_list<UpgradeTemplate*>{&attack, &defence, &power})
    u->SetCurrStep(2147483646);
  EXPECT_TRUE(tree.AllStepsUpgraded());
  // A tree without upgrades has a total of zero, and its progress must be 0 rather than the result
  // of 0 / 0.
  EXPECT_EQ(Asset<UpgradeTreeTemplate>("empty").GetTotalProgressOfSteps(), 0.0f);
}

TEST_F(UpgradeTest, ContentRulesRejectAMisbuiltTree) {
  auto& attack = Endless<UpgradeAttack>("Attack");
  auto& attack2 = Endless<UpgradeAttack>("Attack2");
  auto& plainKind = Asset<UpgradeIntEndless>("Plain");
  auto& lucky = Asset<UpgradeGetLucky>("Lucky");
  CharacterUpgrades& tree = Asset<CharacterUpgrades>("tree");
  // Packs several faults into one list: an unset entry, a second upgrade of the same kind, a kind
  // the tree does not take, and no power punch or defence at all.
  tree.upgrades = {&attack, nullptr, &attack2, &plainKind};
  tree.getLucky = &lucky;  // named, not listed
  Issues issues;
  tree.ValidateContent(issues);
  // Entries are reported first, then missing kinds, then the named fields. Attack is listed as
  // entry 0 and is still reported at the end, because the tree's own attack field is a separate
  // link that was left unset.
  EXPECT_EQ(issues.lines,
            (std::vector<std::string>{
                "upgrades/1: expected an upgrade; the entry is not set",
                "upgrades/2: expected at most one upgrade of each kind; UpgradeAttack is already entry 0",
                "upgrades/3: this tree takes no upgrade of the kind UpgradeIntEndless",
                "upgrades: expected an upgrade of the kind UpgradePowerPunch",
                "upgrades: expected an upgrade of the kind UpgradeDefence",
                "getLucky: expected an upgrade that `upgrades` also lists; Lucky is not there",
                "attack: expected an upgrade; the fighter reads this one",
                "powerPunch: expected an upgrade; the fighter reads this one",
                "defence: expected an upgrade; the fighter reads this one",
            }));

  Issues plain;
  Asset<UpgradeTreeTemplate>("plain").ValidateContent(plain);  // a plain tree names no kinds
  EXPECT_TRUE(plain.lines.empty());

  Issues crossed;
  // Loading has already tied this product and its price rule to attack2, so both links back now
  // name a different upgrade from the one being validated.
  attack.product = attack2.product;  // sells and prices Attack2
  attack.ValidateContent(crossed);
  EXPECT_EQ(crossed.lines.size(), 2u);
}

// A finite upgrade's steps as content: each step before the last sells the next through its own
// product, which the upgrade claims when loaded; luck values are chances.
TEST_F(UpgradeTest, FiniteStepsAreSoldByTheirProductsAndContentRulesCheckThem) {
  auto& lucky = Asset<UpgradeGetLucky>("Lucky");
  auto& sells = Asset<ProductUpgrade>("ProductLucky1");
  // Borrows the rule of a throwaway product, which gives this one a fixed price of 100.
  sells.purchaseInfo = ProductOf("rule_holder", 100)->purchaseInfo;
  lucky.steps.resize(3);
  lucky.steps[0].product = &sells;
  lucky.steps[1].product = ProductOf("lucky_2", 200);
  // Must follow the assignment of the step products, since loading is what makes the product of
  // step 0 name lucky as its upgrade.
  lucky.OnCreate();
  EXPECT_EQ(sells._upgrade, &lucky);
  coins.SetAmount(150);
  EXPECT_TRUE(sells.Buy(false));
  EXPECT_EQ(lucky.CurrStep(), 1) << "buying the step's product upgrades";
  EXPECT_EQ(coins.Amount(), 50);
  lucky.steps[2].value = 0.5f;
  // Index 2 is the last of three steps. It carries no product, so both the product and the price
  // are null.
  lucky.SetCurrStep(2);
  EXPECT_EQ(lucky.GetProduct(), nullptr);
  EXPECT_EQ(lucky.GetPrice(), nullptr) << "nothing to buy after the last step";
  Issues clean;
  lucky.ValidateContent(clean);
  // Calling front() on an empty list would be undefined, but the message is evaluated only when
  // the assertion fails, and then there is at least one line.
  EXPECT_TRUE(clean.lines.empty()) << clean.lines.front();

  auto& other = Asset<UpgradeGetLucky>("Other");
  other.steps.resize(4);
  other.steps[0].value = 1.5f;
  // Lucky claimed this product when it was loaded, so a second upgrade offering it would sell
  // steps of the wrong one.
  other.steps[1].product = &sells;  // sells Lucky
  // NaN compares false with every number, so a check that only asks whether a value is below 0 or
  // above 1 would let it through.
  other.steps[2].value = std::numeric_limits<float>::quiet_NaN();
  other.steps[3].product = ProductOf("after_last", 10);
  Issues issues;
  other.ValidateContent(issues);
  // All product messages come before the value messages, each group in step order. Steps 0 and 2
  // lack the product that leads onward, while step 3, the last, has one it must not have.
  EXPECT_EQ(issues.lines,
            (std::vector<std::string>{
                "steps[0].product: expected a product: it buys the next step",
                "steps[1].product: expected a product that sells this upgrade; ProductLucky1 sells Lucky",
                "steps[2].product: expected a product: it buys the next step",
                "steps[3].product: expected no product on the last step: nothing follows it to buy",
                "steps[0].value: expected a chance from 0 to 1; 1.500000 is not",
                "steps[2].value: expected a chance from 0 to 1; nan is not",
            }));
}

}  // namespace

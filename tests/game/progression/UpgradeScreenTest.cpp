// The upgrade screen: one row per upgrade from a template row, level numbers that count up, coin
// and video buttons that follow the price and the coins, the level badge, and the tree's step bar.
#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ProductUpgrade.h"
#include "game/progression/rewards/RewardUpgradeUnlock.h"
#include "game/progression/upgrades/UnlockUpgradeWithLevelButton.h"
#include "game/progression/upgrades/UpgradeAttack.h"
#include "game/progression/upgrades/UpgradeDefence.h"
#include "game/progression/upgrades/UpgradeInstantiator.h"
#include "game/progression/upgrades/UpgradeProgress.h"
#include "game/progression/upgrades/UpgradePurchaseInfo.h"
#include "game/progression/upgrades/UpgradeSection.h"
#include "game/progression/upgrades/UpgradeTreeTemplate.h"
#include "game/support/ProgressionFixture.h"
#include "game/ui/buttons/purchase/BrumloPurchaseButtonUpgrades.h"
#include "game/ui/buttons/purchase/BrumloPurchaseWithAdButton.h"

namespace {

// Supplies two endless upgrades, a tree to list them in and a builder for the whole screen. Tests
// fill the tree and set the steps before calling Screen(), since the rows are made from the tree
// during that call.
struct UpgradeScreenTest : test::ProgressionFixture {
  void SetUp() override {
    ProgressionFixture::SetUp();
    SetThresholds({0, 100, 250, 400});
    // Only these two terms exist. [VALUE] is the place where the level number goes, as in "LEVEL
    // 3".
    localization.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "en", "terms": [
        {"term": "Upgrades/Attack", "text": "Attack"},
        {"term": "General/LevelAmount", "text": "LEVEL [VALUE]"}]}})",
                           "en.json");
    // A fixed language keeps the expected texts independent of the machine that runs the tests.
    localization.Start(nullptr, eng::FixedSystemLanguage("en-US"));
  }
  template <class T>
  T& Endless(const std::string& name, const std::string& title) {
    // Builds the chain from upgrade to product to price rule. OnCreate() comes last because it
    // completes the links, so the product and its rule must already be attached.
    auto& rule = Asset<UpgradePurchaseInfo>("Purchase" + name);
    rule._basePrize._currency = &coins;
    auto& product = Asset<ProductUpgrade>("Product" + name);
    product.purchaseInfo = &rule;
    auto& upgrade = resources.AddAsset<T>("data/" + name + ".json");
    upgrade.name = name;
    upgrade.title = title;
    upgrade.product = &product;
    upgrade.OnCreate();
    return upgrade;
  }
  eng::Text* Child(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* go = engine.CreateObject(name);
    go->transform().SetParent(&parent->transform(), false);
    return go->AddComponent<eng::Text>();
  }
  // The screen: an instantiator with a template row (title, level, coin and video buttons, badge).
  UpgradeInstantiator* Screen(UpgradeTreeTemplate* tree) {
    eng::GameObject* screen = engine.CreateObject("Upgrades");
    // Keeps the half-built screen inactive, so the instantiator starts only once its tree and its
    // template row are both set.
    screen->SetActive(false);
    eng::GameObject* row = engine.CreateObject("Row");
    row->transform().SetParent(&screen->transform(), false);
    auto* section = row->AddComponent<UpgradeSection>();
    section->title.Reset(Child(row, "Title"));
    section->levelText.Reset(Child(row, "Level"));
    eng::GameObject* buy = engine.CreateObject("Buy");
    buy->transform().SetParent(&row->transform(), false);
    auto* coinsButton = buy->AddComponent<BrumloPurchaseButtonUpgrades>();
    coinsButton->_text.Reset(Child(buy, "Price"));
    section->purchaseButton.Reset(coinsButton);
    eng::GameObject* video = engine.CreateObject("Video");
    video->transform().SetParent(&row->transform(), false);
    section->purchaseWithAdButton.Reset(video->AddComponent<BrumloPurchaseWithAdButton>());
    eng::GameObject* badge = engine.CreateObject("Badge");
    badge->transform().SetParent(&row->transform(), false);
    auto* unlock = badge->AddComponent<UnlockUpgradeWithLevelButton>();
    unlock->ladder = &ladder;
    unlock->text.Reset(Child(badge, "Text"));
    section->unlockButton.Reset(unlock);
    auto* instantiator = screen->AddComponent<UpgradeInstantiator>();
    instantiator->_upgrades = tree;
    // This section is the template: the finished screen has one row for each upgrade and no longer
    // contains this one.
    instantiator->_section.Reset(section);
    screen->SetActive(true);
    // Callers count rows as soon as this returns, so the activation and this single frame must be
    // enough to build the rows and remove the template.
    engine.Frame();
    return instantiator;
  }
  // Tests index the result in the order of the tree's list, so rows[0] belongs to the first
  // upgrade.
  std::vector<UpgradeSection*> Rows(UpgradeInstantiator* screen) {
    return screen->gameObject().GetComponentsInChildren<UpgradeSection>(true);
  }

  eng::Localization localization;
  // These initializers run while the fixture is constructed, before SetUp() loads the language
  // table. The titles are therefore stored as terms, and the text is looked up later.
  UpgradeAttack& attack = Endless<UpgradeAttack>("Attack", "Upgrades/Attack");
  // The table lacks this term, and the row is expected to show TRANSLATE in its place.
  UpgradeDefence& defence = Endless<UpgradeDefence>("Defence", "Upgrades/NoSuchTerm");
  UpgradeTreeTemplate& tree = Asset<UpgradeTreeTemplate>("tree");
};

TEST_F(UpgradeScreenTest, RowsCountTheirLevelAndFollowPriceAndCoins) {
  tree.upgrades = {&attack, &defence};
  // Step 2 prices the next purchase at 500 + 2 x 500 = 1500, which is more than the 1000 coins set
  // next, so the row starts with a video offer.
  attack.SetCurrStep(2);
  coins.SetAmount(1000);
  UpgradeInstantiator* screen = Screen(&tree);
  const auto rows = Rows(screen);
  ASSERT_EQ(rows.size(), 2u) << "the template row is gone";
  EXPECT_EQ(screen->upgradeSections, (std::vector<UpgradeTemplate*>{&attack, &defence}));
  UpgradeSection* row = rows[0];
  EXPECT_EQ(row->brumloUpgrade, &attack);
  EXPECT_EQ(row->title->text(), "Attack");
  EXPECT_EQ(rows[1]->title->text(), "TRANSLATE");
  EXPECT_EQ(row->purchaseButton->_text->text(), "1500");
  EXPECT_TRUE(row->purchaseWithAdButton->gameObject().activeSelf()) << "1000 coins do not cover 1500";
  // Defence is still at step 0 and costs 500, which 1000 coins cover, so this row offers no video.
  EXPECT_FALSE(rows[1]->purchaseWithAdButton->gameObject().activeSelf());
  // The level number counts up over time, so the test lets it finish before reading the label. The
  // level is the step plus one: step 2 reads 3.
  engine.RunSeconds(0.7f);
  EXPECT_EQ(row->Level(), 3);
  EXPECT_EQ(row->levelText->text(), "3");

  coins.SetAmount(2000);  // earning coins hides the video offer without anything else
  EXPECT_FALSE(row->purchaseWithAdButton->gameObject().activeSelf());
  // The purchase takes 1500 of the 2000 coins and moves attack to step 3. The next price is 500 +
  // 3 x 500 = 2000, the remaining 500 fall short of it, and the video offer returns.
  row->purchaseButton->ForceClick();
  EXPECT_EQ(coins.Amount(), 500);
  EXPECT_EQ(row->purchaseButton->_text->text(), "2000");
  EXPECT_TRUE(row->purchaseWithAdButton->gameObject().activeSelf());
  engine.RunSeconds(0.6f);
  EXPECT_EQ(row->levelText->text(), "4");
}

TEST_F(UpgradeScreenTest, TheBadgeShowsTheUnlockLevelUntilTheLadderReachesIt) {
  attack.alwaysAvailable = false;
  auto& unlock = Asset<RewardUpgradeUnlock>("unlock_attack");
  unlock._upgrade = &attack;
  // Steps count from zero and the label from one, so a reward on step 2 gives an unlock index of 2
  // and the text LEVEL 3.
  Step(2)._rewards.push_back(&unlock);
  tree.upgrades = {&attack};
  auto* badge = Rows(Screen(&tree))[0]->unlockButton.Get();
  EXPECT_EQ(badge->UnlockIndex(), 2);
  EXPECT_EQ(badge->text->text(), "LEVEL 3");
  EXPECT_TRUE(badge->gameObject().activeSelf());
  // The ladder starts at index 0, so this climb reaches only 1 and the badge must stay.
  ladder.ClimbAStep();
  EXPECT_TRUE(badge->gameObject().activeSelf());
  ladder.ClimbAStep();  // reached, even before its rewards are claimed
  EXPECT_FALSE(badge->gameObject().activeSelf());
}

TEST_F(UpgradeScreenTest, TheStepBarCountsTwoEndlessUpgradesIn64Bits) {
  tree.upgrades = {&attack, &defence};
  // Each endless upgrade counts 2147483646 steps. Two of them make 4294967292, beyond the range of
  // a signed 32-bit integer, hence the 2LL in the expected value.
  EXPECT_EQ(tree.GetTotalAmountOfSteps(), 2LL * (std::numeric_limits<int>::max() - 1));
  // The bar is 250 wide when full, so 1 of 2 steps gives 125. A total of zero must give zero
  // instead of a division by zero, and the result is held between 0 and 250.
  EXPECT_EQ(UpgradeProgress::BarWidth(0, 0), 0);
  EXPECT_EQ(UpgradeProgress::BarWidth(1, 2), 125);
  EXPECT_EQ(UpgradeProgress::BarWidth(5, 2), 250) << "held to the full width";
  EXPECT_EQ(UpgradeProgress::BarWidth(-1, 2), 0);

  eng::GameObject* go = engine.CreateObject("Progress");
  go->SetActive(false);
  eng::GameObject* barObject = engine.CreateObject("Bar");
  auto* rect = barObject->AddComponent<eng::RectTransform>();
  auto* bar = barObject->AddComponent<eng::Image>();
  auto* progress = go->AddComponent<UpgradeProgress>();
  progress->_upgrades = &tree;
  progress->_levelProgressBar.Reset(bar);
  go->SetActive(true);
  // With attack at its last step and defence at 1, the sum is 2147483647 of 4294967292 steps, a
  // hair over half, hence a width close to 125. One more step in the sum would overflow a 32-bit
  // integer and could turn the width negative.
  attack.SetCurrStep(std::numeric_limits<int>::max() - 1);
  attack.Upgrade();  // already at the last step: nothing changes
  defence.Upgrade();
  EXPECT_GE(rect->sizeDelta().x, 0) << "never a negative width";
  EXPECT_NEAR(rect->sizeDelta().x, 125, 0.01);
  EXPECT_EQ(rect->sizeDelta().y, 20);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/progression/NextLadderReward.h"
#include "game/progression/RewardCurrency.h"
#include "game/progression/RewardIcon.h"
#include "game/progression/RewardIconOfflineEarning.h"
#include "game/progression/RewardIcons.h"
#include "game/progression/RewardOfflineEarnings.h"
#include "game/support/ProgressionFixture.h"

namespace {

struct RewardIconsTest : test::ProgressionFixture {
  // An icon template of kind T whose text is on the template's root.
  template <class T>
  eng::GameObject& IconTemplate(const std::string& templateName, const std::string& preffix = "+") {
    eng::GameObject& root = resources.AddTemplate(templateName);
    auto* icon = root.AddComponent<T>();
    icon->_text = root.AddComponent<eng::Text>();
    icon->preffix = preffix;
    return root;
  }
  RewardIcons* Row() {
    eng::GameObject* go = engine.CreateObject("row");
    auto* row = go->AddComponent<RewardIcons>();
    row->_container = engine.CreateObject("container");
    return row;
  }
  // The texts of the row's live icons, in order.
  static std::vector<std::string> Texts(const RewardIcons& row) {
    std::vector<std::string> texts;
    for (const auto& icon : row._icons)
      if (icon) texts.push_back(icon->GetComponent<eng::Text>()->text());
    return texts;
  }
};

TEST_F(RewardIconsTest, ARowShowsOneIconPerRewardForItsMultiplier) {
  eng::GameObject& plain = IconTemplate<RewardIcon>("IconPlain");
  eng::GameObject& doubled = IconTemplate<RewardIcon>("IconDouble", "x2 +");
  eng::GameObject& percent = IconTemplate<RewardIconOfflineEarning>("IconPercent");
  auto& ten = MakeReward<RewardCurrency>("ten", 10);
  ten.icon = &plain;
  auto& quarter = MakeReward<RewardCurrency>("quarter", 25);
  quarter.icon = &plain;
  quarter.iconsForMultipliers = {{&doubled, 2}};
  auto& bonus = MakeReward<RewardOfflineEarnings>("bonus", 10);
  bonus.icon = &percent;
  auto& hidden = MakeReward<RewardCurrency>("hidden", 5);  // no template: no icon
  Rewards& bundle = Asset<Rewards>("bundle");
  bundle._rewards = {&ten, &quarter, &hidden, &bonus};

  RewardIcons* row = Row();
  row->SetRewards(&bundle, 2);
  engine.Frame();
  EXPECT_EQ(Texts(*row), (std::vector<std::string>{"+20", "x2 +50", "+10%"}));
  EXPECT_EQ(row->_icons[0]->transform().parent(), &row->_container->transform());

  Rewards& single = Asset<Rewards>("single");
  single._rewards = {&ten};
  std::vector<eng::Ref<eng::GameObject>> old = row->_icons;
  row->SetRewards(&single, 1);
  engine.Frame();
  EXPECT_EQ(Texts(*row), std::vector<std::string>{"+10"});
  for (const auto& icon : old) EXPECT_FALSE(icon);  // replaced, not added to

  row->SetRewards(nullptr, 3);
  engine.Frame();
  EXPECT_TRUE(row->_icons.empty());
  EXPECT_EQ(row->multiplier, 1);  // an empty bundle changes nothing else
  EXPECT_EQ(row->rewards, &single);
}

TEST_F(RewardIconsTest, NextRewardPreviewFollowsClaimsAndEmptiesAtTheLastStep) {
  eng::GameObject& plain = IconTemplate<RewardIcon>("IconPlain");
  for (int i = 0; i < 3; ++i) {
    auto& gold = MakeReward<RewardCurrency>("gold" + std::to_string(i), 100 * i);
    gold._currency = &coins;
    gold.icon = &plain;
    Step(i)._rewards = {&gold};
  }
  eng::GameObject* go = engine.CreateObject("next");
  go->SetActive(false);  // fields first, as content sets them
  auto* row = go->AddComponent<RewardIcons>();
  go->AddComponent<NextLadderReward>()->ladder = &ladder;
  go->SetActive(true);
  engine.Frame();
  EXPECT_EQ(Texts(*row), std::vector<std::string>{"+100"});

  ladder.ClimbAStep();
  ladder.ClimbAStep();
  ladder.ClaimRewards();
  engine.Frame();
  EXPECT_TRUE(row->_icons.empty());  // Index 2 is the last step
  go->SetActive(false);
  eng::Prefs::SetInt("rewardladder_index", 0);
  eng::Prefs::SetInt("rewardladder_oldindex", 0);
  go->SetActive(true);
  engine.Frame();
  EXPECT_EQ(Texts(*row), std::vector<std::string>{"+100"});
}

}  // namespace

// The menu's booster panel from content, headless on the virtual clock: it slides in with the main
// menu and out when a screen takes over; the offline-earnings bonus shows as a percentage, the
// 3x-coins booster with its uses, and the hint to level up while there is no offline bonus, each
// following its counted object as it changes. Screens are saved under screenshots/economy/.
#include <gtest/gtest.h>

#include <string>

#include "game/economy/CountedObject.h"
#include "game/economy/boosters/Booster.h"
#include "game/economy/boosters/BoosterPanel.h"
#include "scenarios/EconomyMenuFixture.h"

namespace {

using UIState = StateController::UIState;

struct MenuBoosterPanel : EconomyMenuFixture {
  CountedObject& Counted(const char* path) { return *content.Load<CountedObject>(path); }
  CountedObject& OfflineBonus() { return Counted("data/economy/offline_earnings_bonus.json"); }
  CountedObject& Coins3xUses() { return Counted("data/economy/coins3x_uses.json"); }
  static constexpr const char* ROWS = "MenuBoosterPanel/Panel/Rows/";
  static std::string Row(const char* name) { return std::string(ROWS) + name; }
};

// Each piece follows its counted object while the menu runs, without a new menu.
TEST_F(MenuBoosterPanel, EachBoosterShowsWhileItHoldsSomething) {
  OpenMenu();
  const struct {
    int offlinePercent;
    int coins3xUses;
    bool offline, coins3x, hint;
    const char* offlineText;
    const char* usesText;
  } cases[] = {
      {0, 0, false, false, true, nullptr, nullptr},
      {10, 0, true, false, false, "10%", nullptr},
      {35, 2, true, true, false, "35%", "2"},
      {0, 1, false, true, true, nullptr, "1"},
  };
  for (const auto& c : cases) {
    OfflineBonus().SetAmount(c.offlinePercent);
    Coins3xUses().SetAmount(c.coins3xUses);
    engine.Frame();
    const std::string at = std::to_string(c.offlinePercent) + "% offline, " + std::to_string(c.coins3xUses) + " uses";
    EXPECT_EQ(Shows(Row("OfflineEarnings")), c.offline) << at;
    EXPECT_EQ(Shows(Row("Coins3x")), c.coins3x) << at;
    EXPECT_EQ(Shows(Row("OfflineHint")), c.hint) << at;
    if (c.offlineText) {
      EXPECT_EQ(Shown(Row("OfflineEarnings/Value")), c.offlineText) << at;
    }
    if (c.usesText) {
      EXPECT_EQ(Shown(Row("Coins3x/Uses/Count")), c.usesText) << at;
    }
  }
  // A run spends a use of the 3x coins: the count follows.
  auto* coins3x = content.Load<Booster>("data/economy/booster_coins3x.json");
  ASSERT_NE(coins3x, nullptr);
  coins3x->Give(1);
  coins3x->Use();
  coins3x->Use();
  engine.Frame();
  EXPECT_FALSE(Shows(Row("Coins3x"))) << "the last use spent";
}

// The panel is the main menu's: the settings over the menu slide it away and
// closing it brings it back. Drawn in both languages with every piece showing, and with none.
TEST_F(MenuBoosterPanel, ShowsWithTheMainMenuInBothLanguages) {
  OfflineBonus().SetAmount(25);
  Coins3xUses().SetAmount(3);
  OpenMenu();
  auto* panel = Find("MenuBoosterPanel/Panel")->GetComponent<BoosterPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsVisible());
  Shoot("menu-boosters-en");
  InLanguage(true);
  Shoot("menu-boosters-zh");
  InLanguage(false);

  StateController::script()->ChangeState(UIState::SETTINGS, true, true);
  engine.RunSeconds(1);
  EXPECT_FALSE(panel->IsVisible());
  StateController::script()->ChangeState(UIState::MAIN_MENU, true, true);
  engine.RunSeconds(1);
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_TRUE(Shows("MenuBoosterPanel/Panel"));

  OfflineBonus().SetAmount(0);
  Coins3xUses().SetAmount(0);
  engine.Frame();
  Shoot("menu-boosters-none-en");
}

}  // namespace

// The menu's wallet and fighter card from content, headless on the virtual clock: the coin count,
// the coin jar filling in steps, the wallet's give/take bounce, the fighter's life, power and attack
// level following the upgrades, the revive badge following the booster, the upgrade and new-skin
// badges on the menu buttons, and the coins-for-video button with its attention shake, looping glow
// and offline look. Screens are saved under screenshots/ui/ in English and Chinese.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/platform/Reachability.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/boosters/Booster.h"
#include "game/economy/CountedObject.h"
#include "game/framework/StateController.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/progression/skins/Skin.h"
#include "game/progression/upgrades/UpgradeTemplate.h"
#include "game/ui/animation/ColorSwatch.h"
#include "game/ui/buttons/ButtonAttentionShake.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/hud/CoinFill.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/ui/overlays/OverlayAnimationHandler.h"
#include "game/ui/overlays/OverlayManager.h"
#include "scenarios/IslandSceneFixture.h"

namespace {

using UIState = StateController::UIState;

struct MenuWalletAndCard : IslandSceneFixture {
  MenuWalletAndCard() : IslandSceneFixture("ui") {}

  template <class C>
  static C* At(const std::string& path) {
    eng::GameObject* go = Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go ? go->GetComponent<C>() : nullptr;
  }
  static bool Shows(const std::string& path) {
    eng::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
  }
  CountedObject* Coins() { return Asset<CountedObject>("data/economy/coins.json"); }
  static constexpr const char* WALLET = "MenuWallet/Wallet/";
  static constexpr const char* FIGHTER = "MenuWallet/Fighter/";
};

TEST_F(MenuWalletAndCard, WalletAndFighterCardInBothLanguages) {
  Coins()->SetAmount(1240);
  OpenMenu();
  Shoot("menu-wallet-en");
  MenuInChinese();
  Shoot("menu-wallet-zh");
}

// The wallet counts the coins, fills its jar a step per 30 coins (full from 330) and bounces up
// when coins come in and down when they go out.
TEST_F(MenuWalletAndCard, WalletCountsFillsTheJarAndBouncesWithTheCoins) {
  OpenMenu();
  auto* jar = At<CoinFill>(std::string(WALLET) + "Jar");
  auto* bounce = At<eng::Animation>("MenuWallet/Wallet");
  ASSERT_TRUE(jar && bounce);
  const struct {
    int coins;
    float fill;
  } steps[] = {{0, 0}, {29, 0}, {30, 1 / 11.0f}, {329, 10 / 11.0f}, {330, 1}, {5000, 1}};
  for (const auto& step : steps) {
    Coins()->SetAmount(step.coins);
    engine.RunSeconds(0.5f);
    EXPECT_NEAR(jar->Ratio(), step.fill, 1e-4f) << step.coins << " coins";
    EXPECT_EQ(Shown(std::string(WALLET) + "Amount"), std::to_string(step.coins));
    const eng::GameObject* fill = Find(std::string(WALLET) + "Jar/Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->transform().localScale().y, step.fill, 0.02f) << "the jar's fill is drawn";
  }
  Coins()->Add(40);
  engine.Frame();
  EXPECT_TRUE(bounce->IsPlaying("GiveCoins"));
  engine.RunSeconds(0.5f);
  Coins()->Remove(500);
  engine.Frame();
  EXPECT_TRUE(bounce->IsPlaying("TakeCoins"));
  EXPECT_FALSE(bounce->IsPlaying("GiveCoins"));
}

// The fighter card slides in from the screen's right edge as its panel darkens, and back out when
// the menu gives way; it reads the upgrades: life in life points, power and attack level; the revive
// badge follows the revive booster's count.
TEST_F(MenuWalletAndCard, FighterCardFollowsTheUpgradesAndTheReviveBooster) {
  OpenMenu();
  auto* card = At<eng::RectTransform>("MenuWallet/Fighter");
  auto* back = At<eng::Graphic>("MenuWallet/Fighter");
  ASSERT_TRUE(card && back);
  EXPECT_FLOAT_EQ(card->anchoredPosition().x, -390) << "in its place";
  EXPECT_EQ(back->color(), Asset<ColorSwatch>("data/ui/swatches/PanelDark.json")->color);
  StateController::script()->ChangeState(UIState::LEVEL_SELECTOR, true, true);
  engine.RunSeconds(1);
  EXPECT_GT(card->anchoredPosition().x, 0) << "beyond the right edge";
  EXPECT_EQ(back->color(), Asset<ColorSwatch>("data/ui/swatches/PanelClear.json")->color);
  StateController::script()->ChangeState(UIState::MAIN_MENU, true, true);
  engine.RunSeconds(1);
  EXPECT_FLOAT_EQ(card->anchoredPosition().x, -390);

  EXPECT_EQ(Shown(std::string(FIGHTER) + "Life/Track/Text"), "100 HP") << "a new fighter's full life";
  EXPECT_EQ(Shown(std::string(FIGHTER) + "Power/Value"), "1");
  EXPECT_EQ(Shown(std::string(FIGHTER) + "AttackLevel/Value"), "1");
  EXPECT_FALSE(Shows(std::string(FIGHTER) + "Revive")) << "no revive booster yet";

  UpgradeTemplate* defence = Asset<UpgradeTemplate>("data/fighters/upgrades/Defence.json");
  defence->Upgrade();  // as a purchase upgrades
  defence->Upgrade();
  Asset<UpgradeTemplate>("data/fighters/upgrades/Attack.json")->Upgrade();
  Asset<Booster>("data/economy/booster_resurrect.json")->GetCountedObject()->Add(2);
  engine.RunFrames(2);
  EXPECT_EQ(Shown(std::string(FIGHTER) + "Life/Track/Text"), "140 HP");
  EXPECT_EQ(Shown(std::string(FIGHTER) + "Power/Value"), "2");
  EXPECT_TRUE(Shows(std::string(FIGHTER) + "Revive"));
  EXPECT_EQ(Shown(std::string(FIGHTER) + "Revive/Count"), "x2");
  Asset<Booster>("data/economy/booster_resurrect.json")->GetCountedObject()->SetAmount(0);
  engine.RunFrames(2);
  EXPECT_FALSE(Shows(std::string(FIGHTER) + "Revive")) << "the last revive used";

  OpenMenu();  // the attack level is written when the card starts
  EXPECT_EQ(Shown(std::string(FIGHTER) + "AttackLevel/Value"), "2");
}

// The badges on the menu buttons: "!" on Upgrades while some upgrade is affordable, "NEW" on Skins
// while a collected skin has not been seen.
TEST_F(MenuWalletAndCard, BadgesShowAnAffordableUpgradeAndANewSkin) {
  OpenMenu();
  const std::string upgrade = "MenuWallet/Badges/CanUpgrade", skin = "MenuWallet/Badges/NewSkin";
  EXPECT_FALSE(Shows(upgrade));
  EXPECT_FALSE(Shows(skin));
  Coins()->SetAmount(500);
  engine.Frame();
  EXPECT_TRUE(Shows(upgrade)) << "the first step costs 500 coins";
  Coins()->SetAmount(499);
  engine.Frame();
  EXPECT_FALSE(Shows(upgrade));

  Skin* crimson = Asset<Skin>("data/fighters/skins/Crimson.json");
  ASSERT_TRUE(crimson->Collect());
  engine.Frame();
  EXPECT_TRUE(Shows(skin));
  crimson->SetIsNew(false);  // seen in the skin picker
  engine.Frame();
  EXPECT_FALSE(Shows(skin));
}

// The coins-for-video button seeks attention with a shake and a looping glow, opens the coins
// screen, and turns grey and quiet while the device is offline.
TEST_F(MenuWalletAndCard, CoinsForVideoButtonShakesGlowsAndGreysOutOffline) {
  eng::Reachability::Set(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  OpenMenu();
  const std::string more = std::string(WALLET) + "More";
  ASSERT_TRUE(Shows(more)) << "listed for the platform settings in use";
  auto* back = At<eng::Graphic>(more);
  auto* glow = At<eng::Animation>(more);
  ASSERT_TRUE(back && glow);
  EXPECT_EQ(back->color(), Asset<ColorSwatch>("data/ui/swatches/WalletGold.json")->color);
  EXPECT_TRUE(glow->IsPlaying("PlusGlow"));
  float turned = 0;
  for (int i = 0; i < 60 * 8; ++i) {
    engine.Frame();
    turned = std::max(turned, std::abs(Find(more)->transform().localRotation()));
  }
  EXPECT_GT(turned, 1.0f) << "the attention shake turns the button";

  eng::Reachability::Set(eng::NetworkReachability::NotReachable);
  engine.RunSeconds(1.5f);
  EXPECT_EQ(back->color(), Asset<ColorSwatch>("data/ui/swatches/Disabled.json")->color) << "the disabled look";
  EXPECT_FALSE(glow->IsPlaying("PlusGlow"));
  eng::Reachability::Set(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  engine.RunSeconds(1.5f);
  EXPECT_EQ(back->color(), Asset<ColorSwatch>("data/ui/swatches/WalletGold.json")->color);
  Click(more);
  engine.RunSeconds(0.5f);
  EXPECT_NE(Find("OverlayCoinsForAd(Clone)"), nullptr);
  Shoot("menu-coins-for-video");
}

// After a run that cleared a few segments, a menu with coins for an upgrade greets the player once
// with the upgrade hint, which scales in, unrolls its message and leads to the upgrade screen.
TEST_F(MenuWalletAndCard, UpgradeHintGreetsOnceAfterAGoodRunWithCoinsForAnUpgrade) {
  auto* progress = Asset<VenueProgressData>("data/run/venue_progress.json");
  const struct {
    int cleared, coins;
    bool shown;
  } cases[] = {{1, 600, false}, {3, 100, false}, {3, 600, true}, {4, 900, false}};
  for (const auto& c : cases) {
    progress->SetSegmentsInLastRun(c.cleared);
    Coins()->SetAmount(c.coins);
    eng::Prefs::SetInt("overlayresolver_views_overlayunlockpowermove", 1);
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
    eng::GameObject* hint = nullptr;
    for (int i = 0; i < 60 * 4 && !hint; ++i) {
      engine.Frame();
      hint = Find("OverlayUpgradeHint(Clone)");
      if (Overlay* shown = OverlayManager::script()->GetVisibleOverlayOfType<Overlay>())
        if (!hint) shown->Close();  // the logo interlude
    }
    EXPECT_EQ(hint && hint->activeInHierarchy(), c.shown) << c.cleared << " cleared, " << c.coins << " coins";
    if (!hint || !c.shown) continue;
    auto* handler = hint->GetComponent<OverlayAnimationHandler>();
    ASSERT_NE(handler, nullptr);
    auto* strip = Find("OverlayUpgradeHint(Clone)/Panel/Strip")->GetComponent<eng::RectTransform>();
    EXPECT_LT(strip->sizeDelta().y, 200) << "the message unrolls from a strip";
    EXPECT_LT(Find("OverlayUpgradeHint(Clone)/Panel")->transform().localScale().x, 1) << "the panel scales in";
    EXPECT_GT(handler->GetCurrentOpenAnimations(), 0);
    engine.RunSeconds(1);
    EXPECT_EQ(handler->GetCurrentOpenAnimations(), 0) << "every opening motion is done";
    EXPECT_FLOAT_EQ(Find("OverlayUpgradeHint(Clone)/Panel")->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(strip->sizeDelta().y, 200);
    Shoot("upgrade-hint-en");
    MenuInChinese();
    Shoot("upgrade-hint-zh");
    Click("OverlayUpgradeHint(Clone)/Panel/Upgrade");
    engine.RunSeconds(0.5f);
    EXPECT_NE(Find("OverlayUpgrades(Clone)"), nullptr) << "the hint leads to the upgrades";
  }
}

}  // namespace

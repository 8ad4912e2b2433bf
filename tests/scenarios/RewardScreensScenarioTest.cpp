// The screens that follow a run, from content, headless on the virtual clock with a scripted wall
// clock for the timers: the end-of-run level-up reward, the boss chest, the retention reward three
// hours after the first session, a pending prize from the inventory granted once, and a screenshot
// of every screen in both languages under build/screenshots/rewards/.
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/platform/Localization.h"
#include "engine/render/RenderDevice.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/GlyphTextMeasurer.h"
#include "engine/ui/UiDrawer.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/Currency.h"
#include "game/economy/PersistentTimers.h"
#include "game/framework/ExecutionManager.h"
#include "game/framework/StateController.h"
#include "game/modes/GameRules.h"
#include "game/modes/Stat.h"
#include "game/online/InventoryManager.h"
#include "game/progression/prizes/PrizeManager.h"
#include "game/progression/rewards/ClaimRewardButton.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/xp/XPSystem.h"
#include "game/publisher/BrumloEvent.h"
#include "game/ui/hud/XPBar.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/resolver/OverlayResolver.h"
#include "game/ui/overlays/screens/OverlayBossReward.h"
#include "game/ui/overlays/screens/OverlayLevelUpReward.h"
#include "game/ui/overlays/screens/OverlayPrize.h"
#include "game/ui/LockedEffect.h"
#include "game/ui/UIVectorImage.h"
#include "game/progression/rewards/OverlayTimeRewardDynamic.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

struct RewardScreensScenario : test::ContentSceneFixture {
  RewardScreensScenario() : ContentSceneFixture("brumlo-rewards") {
    eng::SecurePrefs::Open(dir.Path());
    PersistentTimers::SetNowSource([this] { return now; });
    ui.SetRenderer(&drawer);
    input.SetScreen(960, 540, 96);
    eng::TextMeasurer::Set(&measurer);
    texts.LoadTables(eng::Localization::DefaultTextsDir());
    texts.SetLanguageAndCode("", "en", false);
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Empty"));
    eng::GameObject* room = engine.CreateObject("Room");
    room->AddComponent<StateController>();
    room->AddComponent<ExecutionManager>();
  }
  ~RewardScreensScenario() override {
    eng::TextMeasurer::Set(nullptr);
    ui.SetRenderer(nullptr);
    PersistentTimers::SetNowSource(nullptr);
    engine.Shutdown();
    eng::SecurePrefs::Close();
  }
  template <class T = eng::Asset>
  T* Data(const std::string& path) {
    T* asset = content.Load<T>(path);
    EXPECT_NE(asset, nullptr) << path;
    return asset;
  }
  eng::GameObject* Place(const std::string& path) {
    eng::GameObject* templ = content.LoadTemplate(path);
    EXPECT_NE(templ, nullptr) << path;
    return templ ? eng::Instantiate(*templ) : nullptr;
  }
  Overlay* Open(const std::string& path) {
    eng::GameObject* templ = content.LoadTemplate(path);
    Overlay* screen = templ ? OverlayManager::script()->CreateInstance(templ->GetComponent<Overlay>()) : nullptr;
    EXPECT_NE(screen, nullptr) << path;
    if (screen) OverlayManager::script()->AddOverlay(screen);
    return screen;
  }
  template <class T>
  static T* Visible() {
    return OverlayManager::script()->GetVisibleOverlayOfType<T>();
  }
  void Screenshot(const std::string& name) {
    device->Begin(SKY);
    engine.Frame();
    const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "rewards";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + "-" + texts.currentLanguageCode() + ".png")).string();
    EXPECT_TRUE(device->SavePng(path)) << path;
    std::printf("screenshot: %s\n", path.c_str());
  }
  int Coins() { return Data<Currency>("data/economy/coins.json")->Amount(); }
  // The player kills enough to climb one ladder level, and the menu's XP bar has counted up.
  void EarnALevel() {
    XPSystem* xp = Data<XPSystem>("data/progression/XPSystem.json");
    xp->GiveXP(120, false);
    XPBar::SetLastTimeShowedXP(xp->GetXP());
  }
  void LoadInventory(std::vector<sdk::InventoryItem> items) {
    InventoryManager::script()->GetUserInventorySuccess(items);
  }
  static sdk::InventoryItem PrizeItem(const std::string& rank) {
    sdk::InventoryItem item;
    item.itemId = "daily_prize";
    item.customData = {{"Rank", rank}, {"Date", "Tue Nov 19 2019 00:05:41 GMT+0000 (Coordinated Universal Time)"}, {"Version", "1"}};
    return item;
  }

  static constexpr eng::Color SKY{0.3f, 0.6f, 0.9f, 1};
  std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1798761600);  // 2027-01-01
  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  std::unique_ptr<eng::RenderDevice> device = eng::RenderDevice::Create(eng::RenderBackend::Software, 960, 540);
  eng::UiDrawer drawer{*device};
  eng::GlyphTextMeasurer measurer{device->glyphs()};
  eng::Localization texts;
};

TEST_F(RewardScreensScenario, ALevelUpAtTheEndOfARunShowsItsRewardAndTheCoinsArriveOnce) {
  eng::GameObject* rulesObject = engine.CreateObject("Rules");
  GameRules* rules = rulesObject->AddComponent<GameRules>();
  Place("templates/ui/resolver/EndOfRunResolver.json");
  engine.Frame();
  auto* ladder = Data<RewardLadder>("data/progression/RewardLadder.json");
  EarnALevel();
  ASSERT_TRUE(ladder->HasUnclaimedReward());
  const int coins = Coins();
  rules->DispatchGameOver();
  engine.RunFrames(2);
  auto* screen = Visible<OverlayLevelUpReward>();
  ASSERT_NE(screen, nullptr);
  eng::Ref<OverlayLevelUpReward> alive(screen);
  EXPECT_EQ(Coins(), coins) << "nothing is granted before the steps end";
  for (int i = 0; i < 600 && alive; ++i) engine.Frame();
  EXPECT_FALSE(alive) << "the screen ends by itself after its claim";
  EXPECT_EQ(Coins(), coins + 100) << "level 2 grants 100 coins, once";
  EXPECT_FALSE(ladder->HasUnclaimedReward());
  engine.RunFrames(5);
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_NE(OverlayManager::script()->GetVisibleOverlayOfType<Overlay>(), nullptr) << "the game over follows";
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_views_overlaylevelupreward"), 1);
}

TEST_F(RewardScreensScenario, ABossKillShowsTheChestWhichGrantsItsCoinsOnce) {
  auto* stat = Data<Stat>("data/stats/coins_collected.json");
  const float collected = stat->Amount();
  const int coins = Coins();
  eng::Ref<Overlay> chest(Open("templates/ui/rewards/OverlayBossReward.json"));
  ASSERT_TRUE(chest);
  for (int i = 0; i < 600 && chest; ++i) engine.Frame();
  EXPECT_FALSE(chest);
  EXPECT_EQ(Coins(), coins + 70);
  EXPECT_FLOAT_EQ(stat->Amount(), collected + 70);
}

TEST_F(RewardScreensScenario, ThreeHoursAfterTheFirstSessionTheMenuOffersTheRetentionRewardOnce) {
  Place("templates/ui/resolver/MenuResolver.json");
  for (int i = 0; i < 20; ++i) {  // the first session's one-time screens, each closed by the player
    engine.RunFrames(10);
    EXPECT_EQ(Visible<OverlayTimeRewardDynamic>(), nullptr) << "nothing earned yet";
    if (Overlay* shown = Visible<Overlay>()) shown->Close();
  }
  EXPECT_TRUE(StateController::script()->IsState({StateController::UIState::MAIN_MENU}));

  now += std::chrono::hours(3);  // the player comes back to a new session
  EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Empty"));
  eng::GameObject* room = engine.CreateObject("Room");
  room->AddComponent<StateController>();
  BrumloEvent::Instance()->Init();
  Place("templates/ui/resolver/MenuResolver.json");
  engine.RunFrames(10);
  auto* retention = Visible<OverlayTimeRewardDynamic>();
  ASSERT_NE(retention, nullptr);
  eng::Ref<Overlay> alive(retention);
  const int coins = Coins();
  ClaimRewardButton* claim = retention->claimButton.Get();
  ASSERT_NE(claim, nullptr);
  claim->Click();
  claim->Click();  // a double tap
  EXPECT_EQ(Coins(), coins + 100) << "three hours fill the 100 coins earned away, granted once";
  for (int i = 0; i < 600 && alive; ++i) engine.Frame();
  EXPECT_FALSE(alive);
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_EQ(BrumloEvent::Instance()->timeRewardFlg, 0) << "once per run";
}

TEST_F(RewardScreensScenario, APendingPrizeIsShownAndGrantedOnceAndNeverAgainAfterARestart) {
  LoadInventory({PrizeItem("1")});
  Place("templates/ui/resolver/MenuResolver.json");
  engine.RunFrames(3);
  auto* prize = Visible<OverlayPrize>();
  ASSERT_NE(prize, nullptr);
  eng::Ref<Overlay> alive(prize);
  const int coins = Coins();
  for (int i = 0; i < 900 && alive; ++i) engine.Frame();
  EXPECT_FALSE(alive);
  EXPECT_EQ(Coins(), coins + 500) << "first place wins 500 coins and 100 XP";
  EXPECT_TRUE(PrizeManager::script()->GetItemsNotGranted().empty());

  eng::Prefs::Close();
  eng::Prefs::Open(dir.Path());
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_views_overlayprize"), 1) << "views are kept";
  EXPECT_TRUE(PrizeManager::script()->GetItemsNotGranted().empty()) << "granted for good";
}

// The new fighter shows as a dark silhouette until its reveal clip lifts the lock, with a beam of
// light wiping up behind it.
TEST_F(RewardScreensScenario, TheNewFighterIsRevealedFromItsSilhouette) {
  for (const char* code : {"en", "zh-CN"}) {
    SCOPED_TRACE(code);
    texts.SetLanguageAndCode("", code, false);
    eng::Ref<Overlay> screen(Open("templates/ui/rewards/OverlayNewCharacter.json"));
    ASSERT_TRUE(screen);
    engine.RunFrames(2);
    eng::Transform* figure = screen->transform().Find("Panel/Figure");
    ASSERT_NE(figure, nullptr);
    auto* lock = figure->gameObject().GetComponent<LockedEffect>();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->IsLocked()) << "a silhouette first";
    std::vector<UIVectorImage*> pictures = figure->gameObject().GetComponentsInChildren<UIVectorImage>();
    ASSERT_GE(pictures.size(), 2u) << "the beam and the spawned figure";
    EXPECT_EQ(pictures.back()->color(), lock->_lockedColor);
    engine.RunSeconds(0.3f);
    Screenshot("newcharacter-silhouette");
    for (int i = 0; i < 240 && lock->IsLocked(); ++i) engine.Frame();
    EXPECT_FALSE(lock->IsLocked()) << "the reveal clip unlocks it";
    EXPECT_NE(pictures.back()->color(), lock->_lockedColor);
    engine.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(figure->Find("Beam")->gameObject().GetComponent<UIVectorImage>()->reveal(), 1);
    Screenshot("newcharacter-revealed");
    screen->Close();
    engine.RunFrames(2);
  }
}

TEST_F(RewardScreensScenario, EveryScreenInBothLanguages) {
  EarnALevel();
  LoadInventory({PrizeItem("2")});
  const char* screens[] = {
      "rewards/OverlayLevelUpReward", "rewards/OverlayBossReward",  "rewards/OverlayPrize",
      "rewards/OverlayNewCharacter",  "rewards/OverlayTimeReward",  "rewards/OverlayTimeRewardDynamic",
      "screens/OverlayBelts",         "screens/OverlayMessage",     "screens/OverlayConfirm",
      "screens/OverlayCoinsForAd",    "screens/OverlayStarterPackNudge", "screens/OverlayNewUpdates",
      "screens/OverlayUnlockPowermove", "screens/OverlayCharacter", "screens/OverlayPrizeTable",
  };
  for (const char* code : {"en", "zh-CN"}) {
    texts.SetLanguageAndCode("", code, false);
    for (const char* name : screens) {
      eng::Ref<Overlay> screen(Open(std::string("templates/ui/") + name + ".json"));
      ASSERT_TRUE(screen) << name;
      engine.RunSeconds(0.9f);
      Screenshot(std::filesystem::path(name).filename().string());
      if (screen) screen->Close();
      engine.RunFrames(2);
    }
  }
}

}  // namespace

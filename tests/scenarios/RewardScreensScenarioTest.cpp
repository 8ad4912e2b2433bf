// The screens that follow a run, from content, headless on the virtual clock with a scripted wall
// clock for the timers: the end-of-run level-up reward, the boss chest, the retention reward three
// hours after the first session (claimed once, doubled once by a watched video of the scripted
// publisher SDK), a pending prize from the inventory granted once, the logo intro a session meets
// while no logo has played, the world skip a stuck player is offered, and a screenshot of every
// screen in both languages under build/screenshots/screens/.
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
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
#include "game/ui/overlays/screens/OverlayBelts.h"
#include "game/ui/overlays/screens/OverlayBeltsItem.h"
#include "game/publisher/BrumloEvent.h"
#include "game/publisher/PublisherSettings.h"
#include "game/publisher/VindleAdManager.h"
#include "game/publisher/VindleManager.h"
#include "game/ui/buttons/UIButton.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "game/progression/rewards/ClaimRewardWithAdsButton.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/ui/menu/IntroBreaker.h"
#include "game/ui/overlays/screens/OverlayLogoIntro.h"
#include "game/ui/overlays/screens/OverlaySkipWorld.h"
#include "game/modes/breakers/NewWorldBreakerCircleWorlds.h"
#include "game/framework/utils/TextCulture.h"
#include "game/world/segments/World.h"
#include "game/world/segments/WorldCollection.h"
#include "game/ui/hud/XPBar.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/run/OverlayDeathScreen.h"
#include "game/ui/overlays/resolver/OverlayResolver.h"
#include "game/ui/overlays/screens/OverlayBossReward.h"
#include "game/ui/overlays/screens/OverlayLevelUpReward.h"
#include "game/ui/overlays/screens/OverlayPrize.h"
#include "game/ui/LockedEffect.h"
#include "game/framework/Resources.h"
#include "game/framework/VectorSprite.h"
#include "game/ui/UIVectorImage.h"
#include "game/progression/rewards/OverlayTimeRewardDynamic.h"
#include "game/progression/presentation/RewardAnimationBelt.h"
#include "game/progression/xp/Belt.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/ui/Image.h"
#include "scenarios/ContentSceneFixture.h"
#include "sdk/LocalServices.h"

namespace {

// Opens the screens that follow a run or greet a returning player, either straight from their
// templates or by placing a resolver that picks them, and checks coins, view counts and lifetimes
// frame by frame. The fixture holds the software device, the UI and the wall clock `now`, which
// the persistent timers read through a callback. Engine frames move the game and additions to
// `now` move the timers, each without the other. The publisher's services exist only after
// StartThePublisher(), which the video tests call before anything else.
struct RewardScreensScenario : test::ContentSceneFixture {
  RewardScreensScenario() : ContentSceneFixture("brumlo-rewards") {
    eng::SecurePrefs::Open(dir.Path());
    // The callback captures the fixture and reads `now` at each call, so a test that adds three
    // hours to the member moves the timers at once.
    PersistentTimers::SetNowSource([this] { return now; });
    ui.SetRenderer(&drawer);
    input.SetScreen(960, 540, 96);
    eng::TextMeasurer::Set(&measurer);
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Empty"));
    // The tests read StateController::script(), so a controller has to be in the scene.
    // ComeBackThreeHoursAfterTheFirstSession() makes this room again after loading its own scene.
    eng::GameObject* room = engine.CreateObject("Room");
    room->AddComponent<StateController>();
    room->AddComponent<ExecutionManager>();
  }
  // The order matters. The scene is emptied first, so its components go while the services,
  // renderer and clock they may use still exist. The publisher's adapter goes before the services.
  // The settings, measurer, drawer and clock callback all point into this fixture, whose members
  // are destroyed after this body, so each global pointer is cleared here. The engine shuts down
  // while the input and UI systems built on it are still alive.
  ~RewardScreensScenario() override {
    eng::SceneManager::LoadSceneNow("Empty");
    VindleSDKAdapter::DestroyInstance();
    services.reset();
    PublisherSettings::Use(nullptr);
    eng::TextMeasurer::Set(nullptr);
    ui.SetRenderer(nullptr);
    PersistentTimers::SetNowSource(nullptr);
    engine.Shutdown();
    eng::SecurePrefs::Close();
  }
  // A failed load is recorded with its path and the null pointer is still returned: GoogleTest's
  // ASSERT macros need a function returning void, so this helper cannot stop the test itself.
  template <class T = eng::Asset>
  T* Data(const std::string& path) {
    T* asset = content.Load<T>(path);
    EXPECT_NE(asset, nullptr) << path;
    return asset;
  }
  // Instantiates a template without going through the OverlayManager. The tests use it for the
  // resolvers, which then open screens themselves, while Open() is for a single overlay.
  eng::GameObject* Place(const std::string& path) {
    eng::GameObject* templ = content.LoadTemplate(path);
    EXPECT_NE(templ, nullptr) << path;
    return templ ? eng::Instantiate(*templ) : nullptr;
  }
  // Builds the overlay from the template's Overlay component and then adds it to the manager, as
  // two steps. A missing template skips both and returns null after recording the failure, so
  // callers check the result.
  Overlay* Open(const std::string& path) {
    eng::GameObject* templ = content.LoadTemplate(path);
    Overlay* screen = templ ? OverlayManager::script()->CreateInstance(templ->GetComponent<Overlay>()) : nullptr;
    EXPECT_NE(screen, nullptr) << path;
    if (screen) OverlayManager::script()->AddOverlay(screen);
    return screen;
  }
  // Gives null while no overlay of that type is visible, which the waiting loops use as their
  // condition. With plain Overlay as T it asks for whatever is showing.
  template <class T>
  static T* Visible() {
    return OverlayManager::script()->GetVisibleOverlayOfType<T>();
  }
  // The end of a run opens its death screen first: plays on (at most 5 s) until it has come and gone.
  void PassTheDeathScreen() {
    // The death screen has ten frames to appear. A failed ASSERT in here leaves only this helper,
    // and the calling test goes on to its own checks.
    for (int i = 0; i < 10 && !Visible<OverlayDeathScreen>(); ++i) engine.Frame();
    ASSERT_NE(Visible<OverlayDeathScreen>(), nullptr) << "the run ends on its death screen";
    for (int i = 0; i < 5 * 60 && Visible<OverlayDeathScreen>(); ++i) engine.Frame();
    ASSERT_EQ(Visible<OverlayDeathScreen>(), nullptr);
  }
  // Runs one engine frame of its own to draw the picture, so every capture also moves the game on
  // by a frame. The language code goes into the file name, which keeps the captures of two
  // languages apart: "BeltReward" in "en" becomes BeltReward-en.png.
  void Screenshot(const std::string& name, const std::string& area = "screens") {
    device->Begin(SKY);
    engine.Frame();
    const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / area;
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + "-" + localization.currentLanguageCode() + ".png")).string();
    ExpectNoRawTerms();
    EXPECT_TRUE(device->SavePng(path)) << path;
    std::printf("screenshot: %s\n", path.c_str());
  }
  int Coins() { return Data<Currency>("data/economy/coins.json")->Amount(); }
  // The player kills enough to climb one ladder level, and the menu's XP bar has counted up.
  void EarnALevel() {
    XPSystem* xp = Data<XPSystem>("data/progression/XPSystem.json");
    // From 0 XP this reaches level index 1, the player's level 2, the same step the belts ladder
    // test expects for 120 XP.
    xp->GiveXP(120, false);
    XPBar::SetLastTimeShowedXP(xp->GetXP());
  }
  // Hands the items straight to the success handler of the inventory request, so no online service
  // is needed for a pending prize.
  void LoadInventory(std::vector<sdk::InventoryItem> items) {
    InventoryManager::script()->GetUserInventorySuccess(items);
  }
  static sdk::InventoryItem PrizeItem(const std::string& rank) {
    sdk::InventoryItem item;
    item.itemId = "daily_prize";
    item.customData = {{"Rank", rank}, {"Date", "Tue Nov 19 2019 00:05:41 GMT+0000 (Coordinated Universal Time)"}, {"Version", "1"}};
    return item;
  }

  // The publisher's start-up, as the first scene holds it: the scripted publisher SDK answers, and
  // a rewarded video is loaded about two seconds later (watched to the end unless scripted).
  void StartThePublisher() {
    // The services and the settings are in place before the VindleManager is created, because its
    // start-up runs in the frames that follow.
    services = std::make_unique<sdk::LocalServices>(std::filesystem::path{});
    settings.publisherAppId = "APP0000042";
    PublisherSettings::Use(&settings);
    engine.CreateObject("Publisher")->AddComponent<VindleManager>();
    engine.RunSeconds(2.5f);
    ASSERT_TRUE(VindleAdManager::Instance()->IsReadyVideo());
  }
  // A first menu session (its one-time screens each closed by the player), then the player comes
  // back three hours later to a new menu session.
  void ComeBackThreeHoursAfterTheFirstSession() {
    // Up to 200 frames in 20 rounds, closing whatever overlay is visible after each ten, until the
    // resolver has nothing more to show and the state is the main menu. The retention reward must
    // not turn up in any round, since `now` has not moved yet.
    Place("templates/ui/resolver/MenuResolver.json");
    for (int i = 0; i < 20; ++i) {
      engine.RunFrames(10);
      EXPECT_EQ(Visible<OverlayTimeRewardDynamic>(), nullptr) << "nothing earned yet";
      if (Overlay* shown = Visible<Overlay>()) shown->Close();
    }
    EXPECT_TRUE(StateController::script()->IsState({StateController::UIState::MAIN_MENU}));
    // The clock moves between the two sessions, so the second one finds three hours passed without
    // running frames for them.
    now += std::chrono::hours(3);
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Empty"));
    eng::GameObject* room = engine.CreateObject("Room");
    room->AddComponent<StateController>();
    room->AddComponent<ExecutionManager>();
    // BrumloEvent is reached through Instance() and is not part of the rebuilt room, so the new
    // session calls its Init() by hand.
    BrumloEvent::Instance()->Init();
    Place("templates/ui/resolver/MenuResolver.json");
    engine.RunFrames(10);
  }

  static constexpr eng::Color SKY{0.3f, 0.6f, 0.9f, 1};
  PublisherSettings settings;
  // Empty in the tests that never start the publisher; the reset() in the destructor does nothing
  // then.
  std::unique_ptr<sdk::LocalServices> services;
  // Running frames leaves this untouched; it changes only where a test adds to it, which keeps the
  // earned amounts exact.
  std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1798761600);  // 2027-01-01
  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  // Declared before the drawer and the measurer, which are built from it. Members are destroyed in
  // reverse order, so the device also outlives both. Its size matches the screen given to the
  // input system.
  std::unique_ptr<eng::RenderDevice> device = eng::RenderDevice::Create(eng::RenderBackend::Software, 960, 540);
  eng::UiDrawer drawer{*device};
  eng::GlyphTextMeasurer measurer{device->glyphs()};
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
  PassTheDeathScreen();
  engine.RunFrames(2);
  auto* screen = Visible<OverlayLevelUpReward>();
  ASSERT_NE(screen, nullptr);
  // The screen closes by itself and is destroyed, so a raw pointer would dangle. The Ref turns
  // false instead, and the loop below ends on that, or after 600 frames if the screen never goes.
  eng::Ref<OverlayLevelUpReward> alive(screen);
  EXPECT_EQ(Coins(), coins) << "nothing is granted before the steps end";
  for (int i = 0; i < 600 && alive; ++i) engine.Frame();
  EXPECT_FALSE(alive) << "the screen ends by itself after its claim";
  EXPECT_EQ(Coins(), coins + 100) << "level 2 grants 100 coins, once";
  EXPECT_FALSE(ladder->HasUnclaimedReward());
  // A few frames more, so that a second grant arriving after the screen has closed would be
  // caught.
  engine.RunFrames(5);
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_NE(OverlayManager::script()->GetVisibleOverlayOfType<Overlay>(), nullptr) << "the game over follows";
  // The count is kept under "overlayresolver_views_" and the overlay's class name in lower case.
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_views_overlaylevelupreward"), 1);
}

// The level that brings a belt shows the belt worn so far giving way to the new one, with one chime.
TEST_F(RewardScreensScenario, ABeltLevelTurnsTheOldBeltIntoTheNewWithOneChime) {
  eng::AudioSystem audio(engine, eng::AudioOutputMode::Headless);
  GameRules* rules = engine.CreateObject("Rules")->AddComponent<GameRules>();
  Place("templates/ui/resolver/EndOfRunResolver.json");
  engine.Frame();
  auto* belts = Data<Belt>("data/progression/Belt.json");
  // Copied before the XP is given, because the current belt follows the level and would already be
  // the new one afterwards.
  const std::string worn = belts->GetCurrentBelt()->image;
  XPSystem* xp = Data<XPSystem>("data/progression/XPSystem.json");
  xp->GiveXP(260, false);
  XPBar::SetLastTimeShowedXP(xp->GetXP());
  rules->DispatchGameOver();
  RewardAnimationBelt* step = nullptr;
  // The search spans the death screen and any steps before the belt's. A step counts only once it
  // is active in the hierarchy, so the loop stops when it is really showing and not merely present
  // in the screen.
  for (int i = 0; i < 900 && !step; ++i) {
    engine.Frame();
    if (Overlay* shown = Visible<Overlay>())
      if (auto* found = shown->gameObject().GetComponentInChildren<RewardAnimationBelt>(); found && found->gameObject().activeInHierarchy())
        step = found;
  }
  ASSERT_NE(step, nullptr) << "a belt step is shown";
  eng::Transform* old = step->transform().Find("OldBelt");
  ASSERT_NE(old, nullptr);
  engine.RunFrames(2);
  const VectorSprite* oldPicture = old->gameObject().GetComponent<UIVectorImage>()->picture;
  ASSERT_NE(oldPicture, nullptr);
  // Compares pointers: the picture on the old belt has to be the very asset that the worn belt's
  // path loads.
  EXPECT_EQ(oldPicture, Resources::LoadAsset(worn)) << "the belt worn so far";
  const eng::Ref<eng::SoundSource> chime(step->GetComponent<eng::SoundSource>());
  ASSERT_TRUE(chime);
  int chimes = 0;
  // Starts as false even though frames have already run, so a chime that is sounding by now still
  // counts as one start.
  bool wasPlaying = false;
  // Until the screen has ended (and taken the step with it).
  for (int i = 0; i < 240 && chime; ++i) {
    engine.Frame();
    // The frame just run may have ended the screen and its sound with it, so the Ref is tested
    // again before use.
    if (!chime) break;
    if (chime->isPlaying() && !wasPlaying) ++chimes;
    wasPlaying = chime->isPlaying();
    if (i == 30) Screenshot("BeltReward");
  }
  EXPECT_EQ(chimes, 1);
}

TEST_F(RewardScreensScenario, ABossKillShowsTheChestWhichGrantsItsCoinsOnce) {
  // The chest pays into two places, the balance and the statistic of coins collected, and both
  // have to rise by the same 70.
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
  ComeBackThreeHoursAfterTheFirstSession();
  auto* retention = Visible<OverlayTimeRewardDynamic>();
  ASSERT_NE(retention, nullptr);
  eng::Ref<Overlay> alive(retention);
  const int coins = Coins();
  ClaimRewardButton* claim = retention->claimButton.Get();
  ASSERT_NE(claim, nullptr);
  claim->Click();
  // Both clicks land before any frame runs, so the second cannot rely on the screen having closed;
  // the claim itself has to refuse it.
  claim->Click();  // a double tap
  EXPECT_EQ(Coins(), coins + 100) << "three hours fill the 100 coins earned away, granted once";
  for (int i = 0; i < 600 && alive; ++i) engine.Frame();
  EXPECT_FALSE(alive);
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_EQ(BrumloEvent::Instance()->timeRewardFlg, 0) << "once per run";
}

TEST_F(RewardScreensScenario, APendingPrizeIsShownAndGrantedOnceAndNeverAgainAfterARestart) {
  // The prize is delivered before the resolver is placed, so it is already pending when the
  // resolver looks for something to show.
  LoadInventory({PrizeItem("1")});
  // With the flag false the logo intro would be shown first, as the logo test below relies on.
  IntroBreaker::SetWasPlayed(true);  // as the menu scene's own logo has
  Place("templates/ui/resolver/MenuResolver.json");
  engine.RunFrames(5);  // one frame per candidate before it
  auto* prize = Visible<OverlayPrize>();
  ASSERT_NE(prize, nullptr);
  eng::Ref<Overlay> alive(prize);
  const int coins = Coins();
  for (int i = 0; i < 900 && alive; ++i) engine.Frame();
  EXPECT_FALSE(alive);
  EXPECT_EQ(Coins(), coins + 500) << "first place wins 500 coins and 100 XP";
  EXPECT_TRUE(PrizeManager::script()->GetItemsNotGranted().empty());

  // Reopening the same folder makes the view count come from what was stored, not from values
  // still held in memory.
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
    localization.SetLanguageAndCode("", code, false);
    eng::Ref<Overlay> screen(Open("templates/ui/rewards/OverlayNewCharacter.json"));
    ASSERT_TRUE(screen);
    engine.RunFrames(2);
    eng::Transform* figure = screen->transform().Find("Panel/Figure");
    ASSERT_NE(figure, nullptr);
    auto* lock = figure->gameObject().GetComponent<LockedEffect>();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->IsLocked()) << "a silhouette first";
    // The last picture in the list is the spawned figure. Requiring two makes sure that back() is
    // not the beam, whose colour says nothing about the lock.
    std::vector<UIVectorImage*> pictures = figure->gameObject().GetComponentsInChildren<UIVectorImage>();
    ASSERT_GE(pictures.size(), 2u) << "the beam and the spawned figure";
    EXPECT_EQ(pictures.back()->color(), lock->_lockedColor);
    engine.RunSeconds(0.3f);
    Screenshot("newcharacter-silhouette");
    // Waits for the lock itself instead of a fixed time, with 240 frames as the limit, so a
    // retimed clip does not break the test.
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

TEST_F(RewardScreensScenario, AWatchedVideoDoublesTheRetentionRewardOnce) {
  // The publisher starts before the session change. Its manager lives in the engine's kept scene,
  // so loading "Empty" for the second session does not take it away.
  StartThePublisher();
  ComeBackThreeHoursAfterTheFirstSession();
  auto* retention = Visible<OverlayTimeRewardDynamic>();
  ASSERT_NE(retention, nullptr);
  eng::Ref<Overlay> alive(retention);
  ClaimRewardWithAdsButton* video = retention->claimWithAdsButton.Get();
  ClaimRewardButton* plain = retention->claimButton.Get();
  ASSERT_NE(video, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(video->multiplier, 2);
  const int coins = Coins();
  video->Click();
  video->Click();  // a second tap while the video plays
  // Checked before any frame has run, when the video cannot have reported its result yet.
  EXPECT_EQ(Coins(), coins) << "nothing before the video ends";
  engine.RunFrames(10);
  EXPECT_EQ(Coins(), coins + 200) << "the watched video doubles the 100 coins, once";
  // Pressing both buttons again checks that the two claims share one reward: 100 coins doubled to
  // 200, and not 300 from both or 400 from two videos.
  plain->Click();  // the plain claim is gone once the doubled one was taken
  video->Click();
  engine.RunFrames(10);
  EXPECT_EQ(Coins(), coins + 200);
  for (int i = 0; i < 600 && alive; ++i) engine.Frame();
  EXPECT_FALSE(alive);
  EXPECT_EQ(Coins(), coins + 200);
}

TEST_F(RewardScreensScenario, ASessionWhoseLogoHasNotPlayedMeetsTheLogoIntroFirstThenTheMenu) {
  IntroBreaker::SetWasPlayed(false);
  Place("templates/ui/resolver/MenuResolver.json");
  engine.Frame();
  auto* logo = Visible<OverlayLogoIntro>();
  ASSERT_NE(logo, nullptr);
  eng::Ref<Overlay> alive(logo);
  engine.RunSeconds(0.9f);
  Screenshot("OverlayLogoIntro");
  EXPECT_TRUE(IntroBreaker::WasPlayed());
  EXPECT_TRUE(alive) << "open while its interlude plays";
  for (int i = 0; i < 600 && alive; ++i) engine.Frame();
  EXPECT_FALSE(alive) << "the interlude's end closes it";
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_views_overlaylogointro"), 1);
  // Other one-time screens may follow the logo, so each is closed until the main menu is reached,
  // and the logo must not come back among them.
  for (int i = 0; i < 20 && !StateController::script()->IsState({StateController::UIState::MAIN_MENU}); ++i) {
    engine.RunFrames(10);
    EXPECT_EQ(Visible<OverlayLogoIntro>(), nullptr) << "once a run";
    if (Overlay* shown = Visible<Overlay>()) shown->Close();
  }
  EXPECT_TRUE(StateController::script()->IsState({StateController::UIState::MAIN_MENU}));
}

TEST_F(RewardScreensScenario, AStuckPlayerIsOfferedTheWorldSkipBeforeTheGameOverAndAVideoSkipsFromTheLastWorldToTheFirst) {
  StartThePublisher();
  auto* venue = Data<VenueProgressData>("data/run/venue_progress.json");
  auto* worlds = Data<WorldCollection>("data/world/IslandWorlds.json");
  ASSERT_GE(worlds->GetWorlds().size(), 2u);
  const std::string first = worlds->GetWorldByIndex(0)->id;
  // Starting from the last index makes the skip wrap round to index 0, where simply adding one
  // would run past the list.
  const std::string last = worlds->GetWorldByIndex(static_cast<int>(worlds->GetWorlds().size()) - 1)->id;
  venue->SetSavedVenueId(last);
  venue->SetTriesInCurrentWorld(8);
  const int cleared = venue->WorldsCleared();
  // The result is dropped because the call is made for the timer under this key: it is read once
  // at the old time, and then the clock moves ten minutes on.
  PersistentTimers::GetPassedSeconds("overlayresolver_skipworld_time");  // stuck for a while
  now += std::chrono::minutes(10);

  GameRules* rules = engine.CreateObject("Rules")->AddComponent<GameRules>();
  Place("templates/ui/resolver/EndOfRunResolver.json");
  engine.Frame();
  rules->DispatchGameOver();
  PassTheDeathScreen();
  engine.RunFrames(8);
  auto* skip = Visible<OverlaySkipWorld>();
  ASSERT_NE(skip, nullptr);
  eng::Ref<Overlay> alive(skip);
  eng::Transform* watch = skip->transform().Find("Panel/Watch");
  ASSERT_NE(watch, nullptr);
  auto* button = watch->gameObject().GetComponent<UIButton>();
  ASSERT_NE(button, nullptr);
  button->Click();
  // The second click comes before any frame, and the worlds cleared must still rise by one only.
  button->Click();
  engine.RunFrames(10);
  EXPECT_EQ(venue->SavedVenueId(), first) << "the last world goes on to the first";
  EXPECT_EQ(venue->WorldsCleared(), cleared + 1) << "skipped once";
  EXPECT_EQ(venue->TriesInCurrentWorld(), 0);
  // The world circle turns from the skipped world to the next one, then the screen closes.
  auto* circle = skip->gameObject().GetComponentInChildren<NewWorldBreakerCircleWorlds>(true);
  ASSERT_NE(circle, nullptr);
  ASSERT_NE(circle->container.Get(), nullptr);
  EXPECT_TRUE(circle->container->activeInHierarchy());
  ASSERT_NE(circle->_worldTextNew.Get(), nullptr);
  // The circle has to name the world being left as the old one, although the saved venue has
  // already moved on to the first.
  EXPECT_EQ(circle->_worldTextOld->text(), TextCulture::ToUpper(worlds->GetWorldByIndex(static_cast<int>(worlds->GetWorlds().size()) - 1)->GetCurrentNameTranslated()));
  EXPECT_EQ(circle->_worldTextNew->text(), TextCulture::ToUpper(worlds->GetWorldByIndex(0)->GetCurrentNameTranslated()));
  EXPECT_EQ(circle->_worldsCountTextNew->text(), std::to_string(cleared + 1));
  engine.RunFrames(100);
  Screenshot("WorldSkipCircle");
  EXPECT_TRUE(alive) << "the screen waits for the circle";
  for (int i = 0; i < 300 && alive; ++i) engine.Frame();
  EXPECT_FALSE(alive);
  // As many frames as the first offer was given to appear, so a second one would have had time to
  // show.
  engine.RunFrames(8);
  EXPECT_EQ(Visible<OverlaySkipWorld>(), nullptr) << "no second offer in the same run";
  EXPECT_NE(Visible<Overlay>(), nullptr) << "the game over follows";
}

// The belts ladder scrolls towards the player's level; on the first levels the first row stays
// whole in view, and the player's own row always does.
TEST_F(RewardScreensScenario, TheBeltsLadderKeepsTheFirstRowAndThePlayersRowWholeInView) {
  const struct {
    int xp, index;
  } cases[] = {{0, 0}, {120, 1}};
  XPSystem* xp = Data<XPSystem>("data/progression/XPSystem.json");
  for (const auto& c : cases) {
    SCOPED_TRACE("level index " + std::to_string(c.index));
    // GiveXP() adds to the total, so the difference is passed: with 0 XP held the cases give 0 and
    // then 120, and end on exactly the XP listed.
    xp->GiveXP(c.xp - xp->GetXP(), false);
    eng::Ref<Overlay> screen(Open("templates/ui/screens/OverlayBelts.json"));
    auto* belts = dynamic_cast<OverlayBelts*>(screen.Get());
    ASSERT_NE(belts, nullptr);
    engine.RunSeconds(1.5f);  // scrolled and filled
    ASSERT_EQ(belts->ActiveIndex(), c.index);
    Screenshot("belts-level-" + std::to_string(c.index + 1), "polish");
    const eng::Rect view = belts->_scrollRect->GetComponent<eng::RectTransform>()->worldRect();
    // On the first level both entries are row 0 and the same row is checked twice; on the second
    // they are rows 0 and 1, which must both fit in the view together.
    for (int row : {0, c.index}) {
      const eng::Rect r = belts->Rows()[static_cast<size_t>(row)]->GetComponent<eng::RectTransform>()->worldRect();
      // The rectangles grow upwards, so y is the bottom edge and yMax() the top. Half a unit of
      // slack absorbs rounding in the scroll position.
      EXPECT_GE(r.y, view.y - 0.5f) << "row " << row + 1 << " cut at the bottom";
      EXPECT_LE(r.yMax(), view.yMax() + 0.5f) << "row " << row + 1 << " cut at the top";
    }
    screen->Close();
    engine.RunFrames(2);
  }
}

TEST_F(RewardScreensScenario, EveryScreenInBothLanguages) {
  // The level and the pending prize are set up first, so that the level-up and prize screens have
  // a reward to present when opened directly.
  EarnALevel();
  LoadInventory({PrizeItem("2")});
  const char* screens[] = {
      "rewards/OverlayLevelUpReward", "rewards/OverlayBossReward",  "rewards/OverlayPrize",
      "rewards/OverlayNewCharacter",  "rewards/OverlayTimeReward",  "rewards/OverlayTimeRewardDynamic",
      "screens/OverlayBelts",         "screens/OverlayMessage",     "screens/OverlayConfirm",
      "screens/OverlayCoinsForAd",    "screens/OverlayStarterPackNudge", "screens/OverlayNewUpdates",
      "screens/OverlayUnlockPowermove", "screens/OverlayCharacter", "screens/OverlayPrizeTable",
      "screens/OverlaySkipWorld",     "screens/OverlayLogoIntro",
  };
  for (const char* code : {"en", "zh-CN"}) {
    localization.SetLanguageAndCode("", code, false);
    for (const char* name : screens) {
      eng::Ref<Overlay> screen(Open(std::string("templates/ui/") + name + ".json"));
      ASSERT_TRUE(screen) << name;
      engine.RunSeconds(0.9f);
      // Only the last part of the path is used, so "rewards/OverlayPrize" is saved under
      // OverlayPrize. The 17 screens in two languages make 34 pictures.
      Screenshot(std::filesystem::path(name).filename().string());
      // A screen that has ended by itself during the wait is already gone, so only a living one is
      // closed. The two frames after it let it leave before the next opens.
      if (screen) screen->Close();
      engine.RunFrames(2);
    }
  }
}

}  // namespace

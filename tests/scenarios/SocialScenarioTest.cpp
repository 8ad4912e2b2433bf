// The social side of the game a player meets, from content, headless on the virtual clock: the
// menu's community and feedback buttons need the internet (disabled offline, with a notice, and
// enabled when it returns), the join-social screen opens its page and rewards the player once, a
// friend's install through a shared clip pays one referral per referral screen, and the last seconds
// of play are shared as an animated image through the clip stand-in. Screens are saved under the
// build folder's screenshots/social/ in English and Chinese.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPollSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/LanguageStore.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UrlOpener.h"
#include "game/publisher/PublisherSettings.h"
#include "sdk/Services.h"
#include "sdk/LocalDevice.h"
#include "engine/render/AnimatedImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/ContentResources.h"
#include "game/economy/Currency.h"
#include "game/framework/Resources.h"
#include "game/framework/SceneLoader.h"
#include "game/framework/StateController.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/online/social/ClipShareManager.h"
#include "game/online/social/OverlayJoinSocial.h"
#include "game/online/social/OverlayReferralReward.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "game/ui/buttons/ButtonBase.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/world/camera/CameraShaderTransition.h"
#include "sdk/LocalServices.h"
#include "scenarios/ScenePath.h"
#include "support/TempDir.h"

namespace {

using UIState = StateController::UIState;

// One running game: the engine, the local services, content, language, input and drawing, wired
// together as the process-wide content and resource sources. The constructor body runs once the
// members exist, so the pointers it installs refer to finished objects. `system` is kept by
// reference at the call to Start, so the caller's language object should outlive the session.
struct Session {
  explicit Session(eng::SystemLanguage& system, const std::filesystem::path& dir) : services(dir / "services") {
    eng::ContentDatabase::Install(&content);
    Resources::SetSource(&resources);
    // The same 1280 x 720 as the render device below, so a rectangle's centre in the laid-out UI
    // can be pushed as a mouse position without scaling.
    input.SetScreen(1280, 720, 0);
    localization.LoadTables(std::filesystem::path(BRUMLO_SOURCE_DIR) / "content" / "texts");
    localization.Start(&languageStore, system);
  }
  ~Session() {
    // The order matters: the test's scene is swapped for an empty one while every system still
    // lives, then the adapter goes, and only then are the sources uninstalled. The members are
    // destroyed after this body, so no installed pointer is left to a dead `content` or
    // `resources`.
    eng::SceneManager::LoadSceneNow("Empty");
    VindleSDKAdapter::DestroyInstance();
    Resources::SetSource(nullptr);
    eng::ContentDatabase::Install(nullptr);
  }
  // Declared first because the systems below are built with a reference to it; members are
  // destroyed in reverse, so it goes last. For the same reason `content` precedes `poll` and
  // `resources`, and `uiOverlay` follows both `ui` and `render`.
  eng::Engine engine;
  sdk::LocalServices services;
  eng::ContentDatabase content;
  eng::ContentPollSystem poll{engine, content};
  ContentResources resources{content};
  eng::PrefsLanguageStore languageStore;
  eng::Localization localization;
  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  eng::RenderSystem render{engine, eng::RenderDevice::Create(eng::RenderBackend::Software, 1280, 720, "Brumlo"),
                           eng::FrameRateSettings{-1, 0}};
  eng::UiOverlay uiOverlay{ui, render};
};

// Gives each test its own session, with prefs stored in a temporary directory so that no progress
// carries over from the test before. Tests call StartGame first, then drive the menu by object
// paths through Tap and read results from `opener`, the services or the coin balance.
struct SocialScenario : ::testing::Test {
  SocialScenario() {
    // The stores are opened before the session is built and closed after it is destroyed, so game
    // code that reads or saves prefs during start-up or teardown finds them open.
    eng::Prefs::Open(dir.Path());
    eng::SecurePrefs::Open(dir.Path());
    SceneLoader::LoadedSequence().clear();
    CameraShaderTransition::DO_IN_TRANSITION = false;
    eng::Platform::SetUrlOpener(&opener);
    session = std::make_unique<Session>(english, dir.Path());
  }
  ~SocialScenario() override {
    // Reset by hand, since left to member destruction the session would end only after this body
    // had closed the prefs and removed the URL opener.
    session.reset();
    eng::Platform::SetUrlOpener(nullptr);
    // Reachability is static state and some tests leave it offline; without this the next test
    // would start with its internet buttons disabled.
    eng::Reachability::Set(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    eng::SecurePrefs::Close();
    eng::Prefs::Close();
    eng::Physics2D::ResetSettings();
    eng::LayerMask::ResetLayerNames();
  }
  eng::Engine& engine() { return session->engine; }
  template <class F>
  bool RunUntil(F done, float seconds) {
    // Counts frames at 60 a second: a limit of 6 gives at most 360. The condition is tested before
    // each frame and once more after the last, so a state reached on the final frame still counts,
    // and a limit of 0 just tests it once.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      engine().Frame();
    }
    return done();
  }
  static eng::GameObject* Find(const std::string& path) { return test::FindPath(path); }
  // Presses and releases at the centre of the object's rectangle. The press gets a frame of its
  // own so the UI sees it apart from the release, and three more frames let the click take effect.
  // A failed ASSERT here leaves only this helper, not the calling test.
  void Tap(const std::string& path) {
    eng::GameObject* go = Find(path);
    ASSERT_NE(go, nullptr) << path;
    auto* rect = go->GetComponent<eng::RectTransform>();
    ASSERT_NE(rect, nullptr) << path;
    const eng::Vec2 at = rect->worldRect().center();
    session->input.Push(eng::InputEvent::Mouse(eng::InputEvent::Type::MouseDown, 0, at));
    engine().Frame();
    session->input.Push(eng::InputEvent::Mouse(eng::InputEvent::Type::MouseUp, 0, at));
    engine().RunFrames(3);
  }
  void Screenshot(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "social";
    std::filesystem::create_directories(folder);
    // The language suffix keeps the shots of one test apart: "menu-offline" saved before and after
    // Chinese() gives menu-offline-en.png and menu-offline-zh.png. Any code other than "en" is
    // filed as zh.
    const std::filesystem::path png =
        folder / (name + "-" + (session->localization.currentLanguageCode() == "en" ? "en" : "zh") + ".png");
    ASSERT_TRUE(session->render.device()->SavePng(png.string())) << png;
  }
  void Chinese() {
    LanguageManager::script()->SetLanguageCode(LanguageManager::Languages::Simplified_Chinese);
    engine().RunFrames(2);
    ASSERT_EQ(session->localization.currentLanguageCode(), "zh-CN");
  }
  // False while no StateController exists, so RunUntil can poll it from the moment the scene
  // loads.
  static bool InState(UIState state) {
    StateController* states = StateController::script();
    return states && states->IsState({state});
  }
  void StartGame() {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Start"));
    ASSERT_TRUE(RunUntil([&] { return InState(UIState::MAIN_MENU); }, 6));
    engine().RunSeconds(0.6f);
    // A first session is greeted with the power punch help: the player reads it and closes it.
    ASSERT_NE(Find("OverlayUnlockPowermove(Clone)"), nullptr);
    Tap("OverlayUnlockPowermove(Clone)/Panel/Ok");
    ASSERT_TRUE(RunUntil([&] { return !Find("OverlayUnlockPowermove(Clone)"); }, 1));
  }
  template <class T>
  T* OpenScreen(const std::string& path) {
    eng::GameObject* templ = session->content.LoadTemplate(path);
    EXPECT_NE(templ, nullptr) << path;
    if (!templ) return nullptr;
    Overlay* screen = OverlayManager::script()->CreateInstance(templ->GetComponent<Overlay>());
    if (screen) OverlayManager::script()->AddOverlay(screen);
    engine().RunSeconds(0.6f);
    return dynamic_cast<T*>(screen);
  }
  // Returns -1 when the currency cannot be loaded. Tests compare against a balance read earlier,
  // so the starting amount does not matter.
  int Coins() {
    auto* coins = session->content.Load<Currency>("data/economy/coins.json");
    return coins ? coins->Amount() : -1;
  }
  static ButtonBase* Button(const std::string& path) {
    eng::GameObject* go = Find(path);
    return go ? go->GetComponent<ButtonBase>() : nullptr;
  }

  test::TempDir dir{"brumlo-social"};
  eng::FixedSystemLanguage english{"en-US"};
  eng::RecordingUrlOpener opener;
  std::unique_ptr<Session> session;
};

constexpr const char* COMMUNITY = "MenuSocial/SocialPanel/CommunityButton";
constexpr const char* FEEDBACK = "MenuSocial/SocialPanel/FeedbackButton";
// The notice can be looked up while it is hidden: FindPath needs only the root to be active and
// finds the children in any state.
constexpr const char* OFFLINE = "MenuSocial/SocialPanel/OfflineWatch/Offline";

TEST_F(SocialScenario, TheMenusInternetButtonsFollowTheConnectionAndTheCommunityButtonOpensItsPage) {
  StartGame();
  ASSERT_NE(Button(COMMUNITY), nullptr);
  EXPECT_TRUE(Button(COMMUNITY)->IsEnabled());
  EXPECT_FALSE(Find(OFFLINE)->activeSelf());
  Screenshot("menu");

  eng::Reachability::Set(eng::NetworkReachability::NotReachable);
  engine().RunSeconds(1.2f);  // the connection is read once a second
  EXPECT_FALSE(Button(COMMUNITY)->IsEnabled());
  EXPECT_FALSE(Button(FEEDBACK)->IsEnabled());
  EXPECT_TRUE(Find(OFFLINE)->activeSelf());
  Tap(COMMUNITY);
  EXPECT_TRUE(opener.opened.empty()) << "an offline tap opens nothing";
  engine().RunSeconds(0.5f);
  Screenshot("menu-offline");
  Chinese();
  engine().RunSeconds(0.3f);
  Screenshot("menu-offline");

  eng::Reachability::Set(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  engine().RunSeconds(1.2f);
  EXPECT_TRUE(Button(COMMUNITY)->IsEnabled());
  EXPECT_FALSE(Find(OFFLINE)->activeSelf());
  Screenshot("menu");
  Tap(COMMUNITY);
  // Exactly one opening also confirms that the earlier offline tap was not queued and replayed
  // when the connection returned.
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], "https://community.brumlo.example/");
}

TEST_F(SocialScenario, TheSettingsPrivacyButtonOpensThePrivacyPage) {
  PublisherSettings settings;
  settings.privacyPolicyURL = "https://brumlo.example/privacy";
  PublisherSettings::Use(&settings);
  sdk::LocalDevice device;
  sdk::Services::SetDevice(&device);
  StartGame();
  Tap("MenuUI/MainMenuPanel/RightColumn/SettingsButton");
  engine().RunSeconds(0.6f);
  ASSERT_NE(Find("OverlaySettings(Clone)/Panel/Privacy"), nullptr);
  Screenshot("settings-privacy");
  Tap("OverlaySettings(Clone)/Panel/Privacy");
  // This button's page is requested through the SDK device, so the check reads `device` and not
  // `opener`. Comparing the whole list also rules out a second opening.
  EXPECT_EQ(device.OpenedURLs(), std::vector<std::string>{"https://brumlo.example/privacy"});
  sdk::Services::SetDevice(nullptr);
  PublisherSettings::Use(nullptr);
}

TEST_F(SocialScenario, TheJoinSocialScreenOpensThePageAndRewardsOnce) {
  StartGame();
  const int coins = Coins();
  auto* screen = OpenScreen<OverlayJoinSocial>("templates/ui/social/OverlayJoinSocial.json");
  ASSERT_NE(screen, nullptr);
  // The screen may destroy itself once it closes. The Ref turns null then, and the wait below
  // tests it first so that `screen` is not dereferenced afterwards.
  eng::Ref<OverlayJoinSocial> alive(screen);
  Screenshot("join");
  const std::string join = screen->gameObject().name + "/Panel/Join";
  Tap(join);
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], "https://community.brumlo.example/");
  EXPECT_EQ(Coins(), coins + 100) << "granted before the presentation";
  screen->Claim();  // a second claim on the same opening
  if (alive) Tap(join);
  EXPECT_EQ(opener.opened.size(), 1u) << "the button disabled itself";
  ASSERT_TRUE(RunUntil([&] { return !alive || !screen->IsOpen(); }, 10));
  EXPECT_EQ(Coins(), coins + 100);
}

TEST_F(SocialScenario, TheJoinSocialScreenInChineseAndOffline) {
  StartGame();
  Chinese();
  auto* screen = OpenScreen<OverlayJoinSocial>("templates/ui/social/OverlayJoinSocial.json");
  ASSERT_NE(screen, nullptr);
  Screenshot("join");
  // The connection drops while the screen is already open, so the button has to react to the
  // change and not just to the state at opening.
  eng::Reachability::Set(eng::NetworkReachability::NotReachable);
  engine().RunSeconds(1.2f);
  EXPECT_FALSE(screen->joinButtonReward->IsEnabled());
  Screenshot("join-offline");
}

TEST_F(SocialScenario, EachFriendsInstallThroughASharedClipIsPaidOnceByTheReferralScreen) {
  StartGame();
  ClipShareManager* clips = ClipShareManager::script();
  ASSERT_NE(clips, nullptr);
  session->services.clipShare.NotifyFriendInstalled(true);
  session->services.clipShare.NotifyFriendInstalled(true);
  session->services.clipShare.NotifyFriendInstalled(false);  // not an install through the share
  engine().RunFrames(3);
  // Two installs count and the `false` one does not; the same total is expected in prefs, where it
  // outlasts the session.
  EXPECT_EQ(clips->GetNumberOfSuccesssfullReferalsNoRewarded(), 2);
  EXPECT_EQ(eng::Prefs::GetInt("clipshare_referals"), 2);

  // One referral is paid per pass, in English and then in Chinese: the unrewarded count goes from
  // 2 to 1 to 0 and the coins rise by 200 each time. The balance is read again in each pass
  // because the first has already raised it.
  for (const bool chinese : {false, true}) {
    if (chinese) Chinese();
    const int coins = Coins();
    auto* screen = OpenScreen<OverlayReferralReward>("templates/ui/social/OverlayReferralReward.json");
    ASSERT_NE(screen, nullptr);
    eng::Ref<OverlayReferralReward> alive(screen);
    Screenshot("referral");
    screen->Claim();
    // The repeated claim must not pay again: the balance ends 200 higher, not 400, and one
    // referral is used up.
    screen->Claim();
    EXPECT_EQ(Coins(), coins) << "the referral screen grants after its presentation";
    ASSERT_TRUE(RunUntil([&] { return !alive || !screen->IsOpen(); }, 12));
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_EQ(clips->GetNumberOfSuccesssfullReferalsNoRewarded(), chinese ? 0 : 1);
  }
  EXPECT_EQ(eng::Prefs::GetInt("clipshare_referals_rewarded"), 2);
}

TEST_F(SocialScenario, TheLastSecondsOfPlayAreSharedAsAnAnimatedImage) {
  StartGame();
  ClipShareManager* clips = ClipShareManager::script();
  ASSERT_NE(clips, nullptr);
  session->services.clipShare.SetFrameRate(25);
  // 125 frames at 25 a second hold 5 seconds. The 7 seconds played below would make about 175, so
  // the recorder has to drop the oldest to stay within the limit.
  session->services.clipShare.SetMaxFrames(125);
  clips->StartRecording();
  engine().RunSeconds(7.0f);
  int stopped = 0;
  clips->RecordingStopped.Add([&] { ++stopped; });
  clips->StopRecording();
  // Checked with no frame in between, so the event has to be raised within StopRecording itself.
  EXPECT_EQ(stopped, 1);
  clips->Share("Look at this!");
  engine().RunFrames(2);
  auto shares = session->services.clipShare.DeliveredCalls("share");
  ASSERT_EQ(shares.size(), 1u);
  const std::filesystem::path file = shares[0]["file"].get<std::string>();
  // The local service writes a WebP under the session's services folder, while the share call
  // still carries the .mp4 name; the two are checked separately.
  EXPECT_EQ(file, dir.Path() / "services" / "clips" / "ShareVideo.webp");
  EXPECT_EQ(shares[0]["name"], "ShareVideo.mp4");
  EXPECT_EQ(shares[0]["text"], "Look at this!");
  std::optional<eng::AnimatedImageInfo> info = eng::AnimatedImage::ReadWebpInfo(file);
  ASSERT_TRUE(info) << file;
  EXPECT_EQ(session->services.clipShare.RecordedFrames(), 125u) << "the last five seconds at 25 frames a second";
  EXPECT_EQ(info->durationMs, 5000) << "five seconds of play";
  EXPECT_GE(info->frames, 2) << "the menu moves (the encoder merges frames that did not change)";
  // A quarter of the 1280 x 720 screen on each side, which keeps its 16:9 shape.
  EXPECT_EQ(info->width, 320);
  EXPECT_EQ(info->height, 180);
}

}  // namespace

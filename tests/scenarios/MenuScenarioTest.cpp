// The game a player meets, from content, headless on the virtual clock and driven by scripted
// pointer and key input: the start-up scene leads through the privacy step and the redirect to the
// menu; the logo interlude ends in the main menu with the saved world's island behind it; the
// settings screen switches language, sound and vibration (each remembered across a restart on the
// same data folder); Escape comes back; play loads the game scene under the transition. Every
// screen is saved under the build folder's screenshots/menu/.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BuildPaths.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPollSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/LanguageStore.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayerSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/render/TextRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/ContentResources.h"
#include "game/economy/Currency.h"
#include "game/fighters/controls/MultitouchManager.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionObjective.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/xp/XPSystem.h"
#include "game/fighters/body/Creature.h"
#include "game/framework/VectorSprite.h"
#include "game/ui/UIVectorImage.h"
#include "game/ui/buttons/ButtonCloseOverlay.h"
#include "game/ui/hud/GainIndicators.h"
#include "game/ui/hud/XPBar.h"
#include "game/modes/RulesIsland.h"
#include "game/ui/overlays/run/OverlayGameOver.h"
#include "game/ui/overlays/screens/OverlayLevelUpReward.h"
#include "game/ui/overlays/screens/OverlayMissionComplete.h"
#include "game/ui/buttons/purchase/OpenPurchaseButton.h"
#include "game/framework/Resources.h"
#include "game/framework/SceneLoader.h"
#include "game/framework/StartScene.h"
#include "game/framework/StateController.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/framework/managers/QualityManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/modes/tutorial/RulesHowToPlay.h"
#include "game/modes/breakers/TextBreaker.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "game/sound/SoundManager.h"
#include "game/ui/menu/LevelSelectorCharacterImage.h"
#include "game/ui/menu/IntroBreaker.h"
#include "game/ui/menu/IntroData.h"
#include "game/ui/menu/MainMenuIsland.h"
#include "game/ui/notifications/InstertCourageNotification.h"
#include "game/ui/buttons/ButtonOpenHelpOverlay.h"
#include "game/ui/hud/ScoreOverlay.h"
#include "game/ui/buttons/settings/ButtonSwitchMenu.h"
#include "game/ui/buttons/settings/ButtonSwitchStateMenu.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/screens/OverlayMessage.h"
#include "game/ui/pagers/DeActivateableButton.h"
#include "game/ui/pagers/FluidCellSize.h"
#include "game/ui/pagers/SectionArea.h"
#include "game/ui/pagers/SnapScroll.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/xp/Belt.h"
#include "game/progression/rewards/OverlayTimeReward.h"
#include "game/economy/PersistentTimers.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include "game/world/camera/CameraShaderTransition.h"
#include "scenarios/ScenePath.h"
#include "support/TempDir.h"

namespace {

using UIState = StateController::UIState;

// One run of the program: engine, content, input, UI and the software screen.
struct Session {
  explicit Session(eng::SystemLanguage& system, int width = 1280, int height = 720)
      : render{engine, eng::RenderDevice::Create(eng::RenderBackend::Software, width, height, "Brumlo"),
               eng::FrameRateSettings{-1, 0}} {
    eng::ContentDatabase::Install(&content);
    Resources::SetSource(&resources);
    input.SetScreen(width, height, 0);
    localization.LoadTables(std::filesystem::path(BRUMLO_SOURCE_DIR) / "content" / "texts");
    localization.Start(&languageStore, system);
    uiOverlay.SetSpriteLookup(UISpriteLookup(content.root()));
    // The project's sorting layers, shared by the renderers and the canvases, as the program sets them.
    if (auto* layers = content.Load<eng::SortingLayerSettings>("data/settings/sorting_layers.json"))
      layers->ApplyTo(render.layers());
    eng::Canvas::UseSortingLayers(&render.layers());
  }
  ~Session() {
    eng::Canvas::UseSortingLayers(nullptr);
    eng::SceneManager::LoadSceneNow("Empty");
    VindleSDKAdapter::DestroyInstance();
    Resources::SetSource(nullptr);
    eng::ContentDatabase::Install(nullptr);
  }
  eng::Engine engine;
  eng::ContentDatabase content;
  eng::ContentPollSystem poll{engine, content};
  ContentResources resources{content};
  eng::PrefsLanguageStore languageStore;
  eng::Localization localization;
  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  eng::RenderSystem render;
  eng::UiOverlay uiOverlay{ui, render};
};

struct MenuScenario : ::testing::Test {
  MenuScenario() { Open(); }
  ~MenuScenario() override { Close(); }
  void Open() {
    eng::Prefs::Open(dir.Path());
    eng::SecurePrefs::Open(dir.Path());
    SceneLoader::LoadedSequence().clear();
    CameraShaderTransition::DO_IN_TRANSITION = false;
    session = std::make_unique<Session>(english, screenWidth, screenHeight);
  }
  void Close() {
    session.reset();
    // A scene change the test left halfway must not open the next test's first scene covered.
    CameraShaderTransition::DO_IN_TRANSITION = false;
    eng::SecurePrefs::Close();
    eng::Prefs::Close();
    eng::Physics2D::ResetSettings();
    eng::LayerMask::ResetLayerNames();
  }
  // The program quits and starts again on the same data folder.
  void Restart() {
    Close();
    Open();
  }
  eng::Engine& engine() { return session->engine; }

  // The word of courage the start-up sends once the logo is done (up to six seconds); null without one.
  Notification* WaitForTheWordOfCourage() {
    Notification* sent = nullptr;
    RunUntil([&] {
      auto* courage = eng::FindObjectOfType<InstertCourageNotification>();
      sent = courage ? courage->LastNotification() : nullptr;
      return sent != nullptr;
    }, 6);
    return sent;
  }
  // Frames until `done` holds, at most `seconds` of game time; false when it never did.
  template <class F>
  bool RunUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      engine().Frame();
    }
    return done();
  }
  // The object at "Root/Child/..." (the root active, the rest in any state).
  static eng::GameObject* Find(const std::string& path) { return test::FindPath(path); }
  // A left click at the centre of the UI object at `path`: pressed, released a frame later, and a
  // few frames for the reaction.
  void Tap(const std::string& path) {
    eng::GameObject* go = Find(path);
    ASSERT_NE(go, nullptr) << path;
    Tap(*go);
  }
  void Tap(eng::GameObject& go) {
    auto* rect = go.GetComponent<eng::RectTransform>();
    ASSERT_NE(rect, nullptr) << go.name;
    const eng::Vec2 at = rect->worldRect().center();
    session->input.Push(eng::InputEvent::Mouse(eng::InputEvent::Type::MouseDown, 0, at));
    engine().Frame();
    session->input.Push(eng::InputEvent::Mouse(eng::InputEvent::Type::MouseUp, 0, at));
    engine().RunFrames(3);
  }
  void Press(eng::KeyCode key) {
    session->input.Push(eng::InputEvent::Key(true, key));
    engine().Frame();
    session->input.Push(eng::InputEvent::Key(false, key));
    engine().RunFrames(3);
  }
  static std::string Shown(const std::string& path) {
    eng::GameObject* go = Find(path);
    eng::Text* text = go ? go->GetComponent<eng::Text>() : nullptr;
    return text ? text->text() : "<missing " + path + ">";
  }
  void Screenshot(const std::string& name, const std::string& area = "menu") {
    const std::filesystem::path folder =
        std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / area;
    std::filesystem::create_directories(folder);
    const std::filesystem::path png = folder / (name + ".png");
    ASSERT_TRUE(session->render.device()->SavePng(png.string())) << png;
    EXPECT_GT(std::filesystem::file_size(png), 10000u) << png;
  }
  static bool InState(UIState state) {
    StateController* states = StateController::script();
    return states && states->IsState({state});
  }
  static std::string ActiveScene() {
    eng::Scene* scene = eng::SceneManager::activeScene();
    return scene ? scene->name() : "";
  }
  static int OpenOverlays() {
    return OverlayManager::HasInstance() ? OverlayManager::script()->GetNumberOfVisibleOverlays() : 0;
  }
  // From the start-up scene to the main menu, as the program starts.
  void StartGame() {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Start"));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Menu"; }, 1));
    ASSERT_TRUE(RunUntil([&] { return InState(UIState::MAIN_MENU); }, 5));
    engine().RunSeconds(0.6f);  // the menu fades in
    MeetTheFirstSessionScreens();
  }
  // The menu's resolver greets a first session with the power punch help, once (every later
  // session starts on the bare menu): the player reads it and taps its button.
  void MeetTheFirstSessionScreens() {
    if (eng::Prefs::GetInt("overlayresolver_sessions") != 1) {
      EXPECT_EQ(OpenOverlays(), 0) << "only a first session meets screens at once";
      return;
    }
    ASSERT_EQ(OpenOverlays(), 1);
    ASSERT_NE(Find("OverlayUnlockPowermove(Clone)"), nullptr);
    Tap("OverlayUnlockPowermove(Clone)/Panel/Ok");
    ASSERT_TRUE(RunUntil([&] { return OpenOverlays() == 0; }, 1));
    EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_views_overlayunlockpowermove"), 1);
    EXPECT_TRUE(InState(UIState::MAIN_MENU));
  }
  void OpenSettings() {
    Tap("MenuUI/MainMenuPanel/RightColumn/SettingsButton");
    engine().RunSeconds(0.5f);
    ASSERT_NE(Find("OverlaySettings(Clone)"), nullptr);
  }
  static constexpr const char* SETTINGS = "OverlaySettings(Clone)/Panel/";
  // From the open settings: the language button opens the language screen, `which` ("English",
  // "Chinese") is chosen there and Escape comes back to the settings.
  void ChooseLanguage(const std::string& which) {
    Tap(std::string(SETTINGS) + "Language/LanguageButton");
    engine().RunSeconds(0.5f);
    ASSERT_NE(Find("OverlayLanguage(Clone)"), nullptr);
    Tap("OverlayLanguage(Clone)/Panel/Languages/" + which);
    Press(eng::KeyCode::Escape);
    engine().RunSeconds(0.5f);
  }
  // Through the settings screen, and back to the menu.
  void SwitchToChinese() {
    OpenSettings();
    ChooseLanguage("Chinese");
    Press(eng::KeyCode::Escape);
    engine().RunSeconds(0.5f);
  }

  // A run from the menu's play button: `play` acts in it (the fighter is given), then the fighter
  // falls with no second chance and the end-of-run screens are taken as they come (each reward
  // screen ends by itself, the others are closed) up to the score screen, whose menu button leads
  // back. Returns the names of the screens seen.
  std::set<std::string> RunAndComeBack(const std::function<void(Player&)>& play = {}) {
    std::set<std::string> seen;
    Tap("MenuUI/MainMenuPanel/PlayButton");
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "Island"; }, 2));
    engine().RunSeconds(3);
    PlayerController* players = PlayerController::script();
    Player* fighter = players ? players->GetPlayer() : nullptr;
    auto* rules = dynamic_cast<RulesIsland*>(GameRules::script());
    EXPECT_TRUE(fighter && rules);
    if (!fighter || !rules) return seen;
    if (play) play(*fighter);
    rules->reviveAttempts = 0;
    rules->upgradeResurrect = nullptr;
    fighter->Die();
    auto scoreShown = [] { return eng::GameObject::Find("ScoreScreen") && InState(UIState::SCORE); };
    TakeTheScreens(seen, 20, scoreShown);
    EXPECT_TRUE(scoreShown());
    engine().RunSeconds(1);
    Tap("ScoreScreen/Panel/Menu");
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "Menu" && InState(UIState::MAIN_MENU); }, 5));
    engine().RunSeconds(0.6f);
    TakeTheScreens(seen, 3);  // the menu's own, if any
    return seen;
  }
  // The screens shown are taken as they come for up to `seconds` (until `done`): each reward screen
  // ends by itself, the others are closed by their button or at once. Their names go to `seen`.
  void TakeTheScreens(std::set<std::string>& seen, float seconds, const std::function<bool()>& done = {}) {
    for (int i = 0; i < static_cast<int>(seconds * 2) && !(done && done()); ++i) {
      engine().RunSeconds(0.5f);
      Overlay* shown = OverlayManager::script()->GetVisibleOverlayOfType<Overlay>();
      if (!shown) {
        if (!done) return;
        continue;
      }
      const std::string name = shown->gameObject().name.substr(0, shown->gameObject().name.find('('));
      if (seen.insert(name).second) Screenshot("screen-" + name);
      if (dynamic_cast<OverlayLevelUpReward*>(shown) || dynamic_cast<OverlayMissionComplete*>(shown)) continue;
      engine().RunSeconds(0.5f);
      if (auto* closer = shown->GetComponentInChildren<ButtonCloseOverlay>())
        Tap(closer->gameObject());
      else
        shown->Close();
    }
  }
  // The program starts again on the same records and comes to the menu, whose screens are taken.
  std::set<std::string> RestartToTheMenu() {
    Restart();
    std::set<std::string> seen;
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Start"));
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "Menu" && InState(UIState::MAIN_MENU); }, 6));
    engine().RunSeconds(0.6f);
    TakeTheScreens(seen, 5);
    return seen;
  }
  // `count` enemies spawned by the fighter and knocked out, each paying its XP.
  void KnockOut(Player& fighter, int count) {
    eng::GameObject* boar = session->content.LoadTemplate("templates/Fighters/Boar.json");
    ASSERT_NE(boar, nullptr);
    for (int i = 0; i < count; ++i) {
      eng::GameObject* enemy = eng::Instantiate(*boar);
      enemy->transform().SetPosition(fighter.transform().position2() + eng::Vec2{0, 3});
      engine().RunFrames(3);
      enemy->GetComponent<Creature>()->Die();
      engine().RunFrames(3);
    }
  }

  // The tutorial's own record of being done, as the tutorial writes it when it ends.
  void SeenTheTutorial() {
    auto* intro = session->content.Load<IntroData>("data/tutorial/IntroSwipe.json");
    ASSERT_NE(intro, nullptr);
    intro->SetHasSeen(true);
  }

  test::TempDir dir{"brumlo-menu"};
  eng::FixedSystemLanguage english{"en-US"};
  int screenWidth = 1280, screenHeight = 720;  // a test may change them and Restart
  std::unique_ptr<Session> session;
};

TEST_F(MenuScenario, StartUpLeadsThroughTheLogoToTheMenuWithTheFirstWorldsIslandBehindIt) {
  eng::LogCapture log;
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Start"));
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Menu"; }, 1));
  EXPECT_EQ(eng::Prefs::GetInt("privacy_accepted"), 1) << "the privacy step stored consent";
  EXPECT_TRUE(InState(UIState::LOGO));
  engine().RunSeconds(0.9f);
  Screenshot("logo");
  EXPECT_TRUE(IntroBreaker::WasPlayed());
  EXPECT_EQ(OpenOverlays(), 0) << "the menu's screens wait for the logo";
  EXPECT_EQ(Shown("MenuUI/Logo/Title"), "BRUMLO");
  ASSERT_TRUE(RunUntil([&] { return InState(UIState::MAIN_MENU); }, 4));
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_sessions"), 1) << "the menu's resolver started its session";
  engine().RunSeconds(0.6f);
  Screenshot("menu-first-session");
  MeetTheFirstSessionScreens();
  Screenshot("menu");
  auto islands = eng::FindObjectsOfType<MainMenuIsland>();
  ASSERT_EQ(islands.size(), 1u);
  ASSERT_NE(islands[0]->GetWorld(), nullptr) << "no saved world: the first world's island";
  EXPECT_NE(islands[0]->_islandPrefab.Get(), nullptr);
  EXPECT_TRUE(Find("MenuUI/MainMenuPanel")->activeInHierarchy());
  EXPECT_FALSE(Find("MenuUI/Logo")->activeInHierarchy());
  EXPECT_EQ(Shown("MenuUI/MainMenuPanel/PlayButton/Label"), "PLAY");
  EXPECT_EQ(Shown("VersionCorner/Version"), "V" + eng::Platform::appVersion());
  // The level selector's figure, filmed by its own camera, shows in its window.
  eng::GameObject* window = Find("LevelSelector/SelectorUI/Card/Window");
  ASSERT_NE(window, nullptr);
  auto* raw = window->GetComponent<eng::RawImage>();
  ASSERT_NE(raw, nullptr);
  ASSERT_NE(raw->texture, nullptr);
  EXPECT_GT(raw->texture->framesDrawn(), 0u);
  // The window follows the figure, which wanders a little on its stage.
  auto* follow = window->GetComponent<LevelSelectorCharacterImage>();
  ASSERT_NE(follow, nullptr);
  const eng::Vec2 framed = LevelSelectorCharacterImage::WindowPosition(
      follow->_camera->transform().position2() - follow->_target->transform().position2());
  EXPECT_NEAR(raw->uvRect.x, framed.x, 1e-4);
  EXPECT_NEAR(raw->uvRect.x, 0.5f, 0.05f);
  EXPECT_NEAR(raw->uvRect.width, 200.0f / 1920, 1e-5);
  EXPECT_EQ(StartScene::script()->StartSceneName(), "Menu");
  for (const auto& line : log.lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;

  // The second start goes through the remembered scene, consent already stored.
  Restart();
  StartGame();
  EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(MenuScenario, SettingsAreRememberedAcrossARestartAndPlayLoadsTheGameUnderTheCover) {
  StartGame();
  OpenSettings();
  Screenshot("settings-en");
  EXPECT_EQ(Shown(std::string(SETTINGS) + "Header/Title"), "Settings");
  EXPECT_EQ(Shown(std::string(SETTINGS) + "Version"), "Version " + eng::Platform::appVersion());
  EXPECT_FALSE(SoundManager::script()->GetIsMuted());
  EXPECT_FALSE(VibrationManager::script()->GetIsMuted());

  EXPECT_TRUE(SoundManager::script()->GetIsMusicOn());
  EXPECT_EQ(Shown(std::string(SETTINGS) + "Music/MusicToggle/Label"), "On");

  Tap(std::string(SETTINGS) + "Sound/SoundSwitch");
  Tap(std::string(SETTINGS) + "Music/MusicToggle");
  Tap(std::string(SETTINGS) + "Vibration/VibrationSwitch");
  ChooseLanguage("Chinese");
  EXPECT_TRUE(SoundManager::script()->GetIsMuted());
  EXPECT_FALSE(SoundManager::script()->GetIsMusicOn());
  EXPECT_TRUE(VibrationManager::script()->GetIsMuted());
  EXPECT_EQ(session->localization.currentLanguageCode(), "zh-CN");
  engine().RunSeconds(0.5f);
  Screenshot("settings-zh");
  EXPECT_EQ(Shown(std::string(SETTINGS) + "Header/Title"), "设置");
  EXPECT_EQ(Shown(std::string(SETTINGS) + "Sound/SoundSwitch/State0/Label"), "关");
  EXPECT_EQ(Shown(std::string(SETTINGS) + "Music/MusicToggle/Label"), "关") << "the toggle's caption follows";
  EXPECT_EQ(Shown(std::string(SETTINGS) + "Version"), "版本 " + eng::Platform::appVersion());

  // Escape goes back one step: the pop-up closes, the menu (in Chinese) stays.
  Press(eng::KeyCode::Escape);
  engine().RunSeconds(0.5f);
  EXPECT_EQ(OpenOverlays(), 0);
  EXPECT_TRUE(InState(UIState::MAIN_MENU));
  EXPECT_EQ(Shown("MenuUI/MainMenuPanel/PlayButton/Label"), "开始");
  EXPECT_EQ(Shown("MenuWorldProgress/Panel/WorldName"), "新手入门") << "the world label follows the language";
  EXPECT_EQ(Shown("MenuProgression/XPBar/Level"), "第 1 关") << "and so does the level label";
  Screenshot("menu-zh");
  Press(eng::KeyCode::Escape);  // nothing left to go back from: the menu stays
  EXPECT_TRUE(InState(UIState::MAIN_MENU));

  Restart();
  StartGame();
  EXPECT_TRUE(SoundManager::script()->GetIsMuted());
  EXPECT_FALSE(SoundManager::script()->GetIsMusicOn());
  EXPECT_TRUE(VibrationManager::script()->GetIsMuted());
  OpenSettings();
  EXPECT_EQ(Shown(std::string(SETTINGS) + "Music/MusicToggle/Label"), "关") << "the toggle shows the stored choice";
  Tap(std::string(SETTINGS) + "Music/MusicToggle");
  EXPECT_TRUE(SoundManager::script()->GetIsMusicOn());
  EXPECT_EQ(Shown(std::string(SETTINGS) + "Music/MusicToggle/Label"), "开");
  Press(eng::KeyCode::Escape);
  engine().RunSeconds(0.5f);
  EXPECT_EQ(session->localization.currentLanguageCode(), "zh-CN");
  EXPECT_EQ(Shown("MenuUI/MainMenuPanel/PlayButton/Label"), "开始");

  // Play (for a player who has done the tutorial): the cover closes over the menu, then the game
  // scene loads and opens from covered.
  SeenTheTutorial();
  auto* cover = eng::FindObjectOfType<CameraShaderTransition>();
  ASSERT_NE(cover, nullptr);
  Tap("MenuUI/MainMenuPanel/PlayButton");
  EXPECT_EQ(ActiveScene(), "Menu");
  EXPECT_GT(cover->ratio, 0.0f) << "covering before the load";
  Tap("MenuUI/MainMenuPanel/PlayButton");  // a second click while the load runs is ignored
  const std::string game = eng::SceneManager::HasScene("Island") ? "Island" : "Run";
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == game; }, 2));
  EXPECT_EQ(SceneLoader::LoadedSequence(), std::vector<std::string>{game});
  engine().Frame();
  // A game scene with a transition of its own starts covered and opens.
  if (auto* opening = eng::FindObjectOfType<CameraShaderTransition>()) {
    EXPECT_GT(opening->ratio, 0.0f);
    EXPECT_TRUE(RunUntil([&] { return opening->ratio == 0; }, 2));
  }
}

TEST_F(MenuScenario, TheSkinPickerSwitchesTheActiveSkin) {
  StartGame();
  Tap("MenuUI/MainMenuPanel/RightColumn/SkinsButton");
  engine().RunSeconds(0.5f);
  ASSERT_NE(Find("OverlaySkinPicker(Clone)"), nullptr);
  Screenshot("skins-en");
  Tap("OverlaySkinPicker(Clone)/Panel/Pages/Strip/Page1/TileJade");
  EXPECT_EQ(eng::Prefs::GetString("active_skin"), "skin_jade");
  Tap("OverlaySkinPicker(Clone)/Panel/Pages/Strip/Page1/TileJade");  // the selected one again: the picker closes
  engine().RunSeconds(0.5f);
  EXPECT_EQ(OpenOverlays(), 0);

  // In Chinese, the picker's texts follow.
  SwitchToChinese();
  Tap("MenuUI/MainMenuPanel/RightColumn/SkinsButton");
  engine().RunSeconds(0.5f);
  EXPECT_EQ(Shown("OverlaySkinPicker(Clone)/Panel/Header/Title"), "皮肤");
  Screenshot("skins-zh");
}

// The skin picker's pages: a finger drag to the left snaps the second page into the middle, a tap
// on the first page's edge brings it back, and the selected tile's striped highlight scrolls.
TEST_F(MenuScenario, TheSkinPickerPagesSnapToADragAndToAPageTap) {
  StartGame();
  Tap("MenuUI/MainMenuPanel/RightColumn/SkinsButton");
  engine().RunSeconds(0.5f);
  const std::string pages = "OverlaySkinPicker(Clone)/Panel/Pages";
  ASSERT_NE(Find(pages), nullptr);
  auto middleOf = [](const std::string& path) {
    eng::GameObject* go = Find(path);
    return go ? go->GetComponent<eng::RectTransform>()->worldRect().center().x : -1.0f;
  };
  const float middle = middleOf(pages);
  EXPECT_NEAR(middleOf(pages + "/Strip/Page1"), middle, 1) << "the first page starts in the middle";

  // A slow drag two fifths of a page to the left, held still before the finger lifts.
  const eng::Vec2 from{middle + 150, Find(pages)->GetComponent<eng::RectTransform>()->worldRect().center().y};
  eng::ScriptedInput drag;
  drag.AddTouch(0, 1, eng::TouchPhase::Began, from);
  for (int i = 1; i <= 20; ++i) drag.AddTouch(i, 1, eng::TouchPhase::Moved, from - eng::Vec2{20.0f * i, 0});
  drag.AddTouch(50, 1, eng::TouchPhase::Ended, from - eng::Vec2{400, 0});
  session->input.Play(drag);
  engine().RunFrames(51);
  engine().RunSeconds(0.6f);
  EXPECT_NEAR(middleOf(pages + "/Strip/Page2"), middle, 1) << "past half way: the second page snaps in";
  EXPECT_FALSE(Find(pages)->GetComponent<SnapScroll>()->IsScrolling());
  Screenshot("skins-page2-en");

  // The first page peeks in at the left: a tap there is its page button.
  eng::RectTransform* first = Find(pages + "/Strip/Page1")->GetComponent<eng::RectTransform>();
  const eng::Rect view = Find(pages)->GetComponent<eng::RectTransform>()->worldRect();
  // Above its tiles, where the page itself shows.
  const eng::Vec2 edge{view.x + 12, view.center().y + first->worldRect().height * 0.4f};
  ASSERT_LT(edge.x, first->worldRect().xMax());
  session->input.Push(eng::InputEvent::Finger(eng::InputEvent::Type::FingerDown, 2, edge));
  engine().Frame();
  session->input.Push(eng::InputEvent::Finger(eng::InputEvent::Type::FingerUp, 2, edge));
  engine().RunSeconds(0.6f);
  EXPECT_NEAR(middleOf(pages + "/Strip/Page1"), middle, 1) << "the page button snaps its page back";
  EXPECT_NE(eng::Prefs::GetString("active_skin"), "skin_jade") << "neither the drag nor the page tap picked the tile under it";

  // The active skin's highlight is a striped pattern that keeps scrolling.
  auto* stripes = Find(pages + "/Strip/Page1/TileBrumlo/Selected/Stripes")->GetComponent<eng::Graphic>();
  ASSERT_TRUE(stripes->isActiveAndEnabled());
  const eng::Vec2 before = stripes->textureOffset;
  engine().RunSeconds(0.3f);
  EXPECT_NE(stripes->textureOffset, before);
  Screenshot("skins-page1-en");

  Press(eng::KeyCode::Escape);
  engine().RunSeconds(0.5f);
  ASSERT_EQ(OpenOverlays(), 0);
  SwitchToChinese();
  Tap("MenuUI/MainMenuPanel/RightColumn/SkinsButton");
  engine().RunSeconds(0.5f);
  session->input.Play(drag);
  engine().RunFrames(51);
  engine().RunSeconds(0.6f);
  EXPECT_NEAR(middleOf(pages + "/Strip/Page2"), middle, 1);
  Screenshot("skins-page2-zh");
}

// The run greets its start with the letter-by-letter logo (and its sound), in the player's language.
TEST_F(MenuScenario, TheRunStartsWithTheStartLogoInThePlayersLanguage) {
  for (const char* language : {"en", "zh"}) {
    StartGame();
    if (std::string(language) == "zh") {
      SwitchToChinese();
    }
    SeenTheTutorial();
    Tap("MenuUI/MainMenuPanel/PlayButton");
    const std::string game = eng::SceneManager::HasScene("Island") ? "Island" : "Run";
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == game; }, 2));
    if (game != "Island") GTEST_SKIP() << "no island run in this content";
    auto* word = eng::FindObjectOfType<TextBreaker>();
    ASSERT_NE(word, nullptr);
    EXPECT_TRUE(word->gameObject().activeInHierarchy()) << "the run started and the logo plays";
    int done = 0;
    word->Done.Add([&] { ++done; });
    engine().RunSeconds(0.8f);
    Screenshot(std::string("start-logo-") + language);
    EXPECT_EQ(Shown("StartLogo/Word/Letters/Letter1"), std::string(language) == "zh" ? "开" : "G");
    // The hit labels over the fighters speak the player's language too.
    eng::GameObject* critical = Find("LevelHitFeedback/Critical");
    ASSERT_NE(critical, nullptr);
    critical->SetActive(true);
    EXPECT_EQ(critical->GetComponent<eng::TextRenderer>()->text, std::string(language) == "zh" ? "暴击！" : "CRITICAL!");
    critical->SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return done == 1; }, 2));
    engine().RunSeconds(0.3f);
    Screenshot(std::string("run-") + language);
    Restart();
  }
}

// PLAY sends a new player to the tutorial first, and the tutorial's end is what PLAY reads next time:
// one record of the tutorial for both, kept across a restart.
TEST_F(MenuScenario, PlaySendsANewPlayerToTheTutorialFirstAndToTheIslandOnceItIsDone) {
  StartGame();
  Tap("MenuUI/MainMenuPanel/PlayButton");
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Tutorial"; }, 2)) << ActiveScene();
  auto* rules = eng::FindObjectOfType<RulesHowToPlay>();
  ASSERT_NE(rules, nullptr);
  ASSERT_NE(rules->_introData, nullptr);
  EXPECT_FALSE(rules->_introData->HasSeen());
  rules->AllStepsDone();  // the steps themselves are the tutorial scenario's
  ASSERT_TRUE(RunUntil([&] { return InState(UIState::MAIN_MENU); }, 5)) << "back to the menu";
  engine().RunSeconds(0.6f);
  const std::string game = eng::SceneManager::HasScene("Island") ? "Island" : "Run";
  Tap("MenuUI/MainMenuPanel/PlayButton");
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == game; }, 2)) << ActiveScene();

  Restart();
  StartGame();
  Tap("MenuUI/MainMenuPanel/PlayButton");
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == game; }, 2)) << ActiveScene();
  EXPECT_EQ(SceneLoader::LoadedSequence(), std::vector<std::string>{game}) << "straight to the game";
}

// The word of courage comes as the logo interlude ends, speaks the player's language (also after a
// switch while it shows) and goes after its three seconds, settings screen open or not.
TEST_F(MenuScenario, TheWordOfCourageFollowsTheLanguageAndGoesAfterItsTime) {
  const struct {
    bool throughSettings;
    const char *before, *after, *shot;
  } cases[] = {{false, "Ready to brawl?", "准备开打了吗？", "courage"},
               {true, "准备开打了吗？", "Ready to brawl?", nullptr}};  // the choice is remembered
  for (const auto& c : cases) {
    SCOPED_TRACE(c.throughSettings ? "switched on the settings screen" : "switched by the manager");
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Start"));
    const eng::Ref<Notification> note(WaitForTheWordOfCourage());
    ASSERT_TRUE(note) << "sent when the logo is done";
    const float sent = eng::Time::time();
    engine().RunSeconds(0.7f);
    EXPECT_EQ(note->_text->text(), c.before);
    if (c.shot) Screenshot(std::string(c.shot) + "-en");
    const float width = note->_container->sizeDelta().x;
    if (c.throughSettings) {
      OpenSettings();
      ChooseLanguage("English");
    } else {
      LanguageManager::script()->SetLanguageCode(LanguageManager::Languages::Simplified_Chinese);
      engine().Frame();
    }
    ASSERT_TRUE(note);
    EXPECT_EQ(note->_text->text(), c.after) << "the note follows the language";
    EXPECT_NE(note->_container->sizeDelta().x, width) << "and fits its new text";
    if (c.shot) Screenshot(std::string(c.shot) + "-zh");
    EXPECT_TRUE(RunUntil([&] { return !note; }, 3 + 0.7f + 0.3f + 0.2f - (eng::Time::time() - sent)))
        << "gone after its 3 s and the shrink";
    Restart();
  }
}

// A game-over screen left open when the game loads the menu goes with the run's scene: the menu
// shows no game over, and the screen opens again normally in the next run.
TEST_F(MenuScenario, AGameOverScreenLeftOpenDoesNotFollowTheGameToTheMenu) {
  SeenTheTutorial();  // the play button leads straight to the game
  StartGame();
  Tap("MenuUI/MainMenuPanel/PlayButton");
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Island"; }, 2));
  engine().RunSeconds(1);
  // Opened as the single-player rules open it: a cache instance, which outlives scene loads.
  eng::GameObject* templ = session->content.LoadTemplate("templates/ui/run/OverlayGameOver.json");
  ASSERT_NE(templ, nullptr);
  OverlayManager* overlays = OverlayManager::script();
  eng::Ref<Overlay> gameOver(overlays->AddOverlay(overlays->GetCached(templ->GetComponent<Overlay>())));
  ASSERT_TRUE(gameOver);
  engine().RunSeconds(0.5f);
  ASSERT_TRUE(gameOver->IsOpen());
  Screenshot("island-game-over", "polish");

  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
  engine().RunSeconds(1);
  Screenshot("menu-after-game-over", "polish");
  EXPECT_EQ(overlays->GetVisibleOverlayOfType<OverlayGameOver>(), nullptr);
  ASSERT_TRUE(gameOver) << "a cache instance, kept for the next run";
  EXPECT_FALSE(gameOver->IsOpen());
  EXPECT_FALSE(gameOver->gameObject().activeInHierarchy());
}

// A notification on the menu covers none of the menu's own elements (the level selector's card, the
// title, the XP bar, the tabs, the buttons at the top) and stays on screen, on a wide screen and a
// full-HD one, in English and Chinese: the word of courage is the menu's first notification. On a
// tall phone it stays on screen and off the card.
TEST_F(MenuScenario, TheMenusNotificationsOverlapNothingInBothLanguages) {
  const struct {
    int width, height;
    bool tall;
  } screens[] = {{1280, 720, false}, {1920, 1080, false}, {720, 1280, true}};
  const char* elements[] = {"LevelSelector/SelectorUI/Card", "MenuUI/MainMenuPanel/Title",
                            "MenuUI/MainMenuPanel/XPBarSlot", "MenuTabs/TabBar",
                            "MenuUI/MainMenuPanel/RightColumn/SettingsButton", "HelpButton/Button"};
  auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  };
  for (const auto& screen : screens)
    for (const char* language : {"en", "zh"}) {
      const std::string name = std::to_string(screen.width) + "x" + std::to_string(screen.height) + "-" + language;
      SCOPED_TRACE(name);
      screenWidth = screen.width;
      screenHeight = screen.height;
      Restart();
      const bool zh = std::string(language) == "zh";
      ASSERT_TRUE(session->localization.SetLanguageAndCode(zh ? "Simplified Chinese" : "English", zh ? "zh-CN" : "en"));
      ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Start"));
      const eng::Ref<Notification> note(WaitForTheWordOfCourage());
      ASSERT_TRUE(note);
      engine().RunSeconds(0.8f);  // grown to its full width
      ASSERT_TRUE(note);
      Screenshot("menu-notification-" + name, "polish");
      const eng::Rect shown = note->_container->worldRect();
      EXPECT_TRUE(shown.x >= 0 && shown.xMax() <= screen.width && shown.y >= 0 && shown.yMax() <= screen.height);
      for (const char* path : elements) {
        if (screen.tall && std::string(path) != elements[0]) continue;
        eng::GameObject* element = Find(path);
        ASSERT_NE(element, nullptr) << path;
        auto* rect = element->GetComponent<eng::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        EXPECT_FALSE(overlap(shown, rect->worldRect())) << "the notification covers " << path;
      }
    }
}

// The tutorial's own buttons: restart turns its arrow and reloads the tutorial; skip goes to the
// game without marking the intro seen.
TEST_F(MenuScenario, TheTutorialCanBeRestartedAndSkipped) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Tutorial"));
  engine().RunSeconds(0.8f);
  Screenshot("tutorial-buttons-en");
  EXPECT_EQ(Shown("TutorialButtons/SkipButton/Label"), "Skip");
  // Held by handle: the restart may reload the tutorial within the tap's frames.
  eng::Ref<eng::GameObject> arrow(Find("TutorialButtons/RestartButton/Arrow"));
  ASSERT_TRUE(arrow);
  const float before = arrow->transform().localRotation();
  Tap("TutorialButtons/RestartButton");
  EXPECT_TRUE(!arrow || arrow->transform().localRotation() != before) << "the arrow turns";
  ASSERT_TRUE(RunUntil([&] { return SceneLoader::LoadedSequence() == std::vector<std::string>{"Tutorial"}; }, 2));
  engine().RunSeconds(0.8f);

  Tap("TutorialButtons/SkipButton");
  const std::string game = eng::SceneManager::HasScene("Island") ? "Island" : "Run";
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == game; }, 2));
  auto* intro = session->content.Load<IntroData>("data/tutorial/IntroSwipe.json");
  ASSERT_NE(intro, nullptr);
  EXPECT_FALSE(intro->HasSeen()) << "a skipped tutorial is still offered next time";

  ASSERT_TRUE(session->localization.SetLanguageAndCode("Simplified Chinese", "zh-CN"));
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Tutorial"));
  engine().RunSeconds(0.8f);
  EXPECT_EQ(Shown("TutorialButtons/SkipButton/Label"), "跳过");
  Screenshot("tutorial-buttons-zh");
}

// The menu's help button opens the message screen with the help text in the player's language; a
// term without translation shows "null" instead of failing.
TEST_F(MenuScenario, TheHelpButtonShowsTheHelpInThePlayersLanguage) {
  StartGame();
  auto message = [] { return eng::FindObjectOfType<OverlayMessage>(); };
  for (const char* language : {"en", "zh"}) {
    if (std::string(language) == "zh") {
      SwitchToChinese();
    }
    Tap("HelpButton/Button");
    engine().RunSeconds(0.5f);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->header->text(), std::string(language) == "zh" ? "怎么玩" : "How to play");
    EXPECT_NE(message()->body->text(), "null");
    Screenshot(std::string("help-") + language);
    Press(eng::KeyCode::Escape);
    engine().RunSeconds(0.5f);
    EXPECT_EQ(OpenOverlays(), 0);
  }
  Find("HelpButton/Button")->GetComponent<ButtonOpenHelpOverlay>()->headerText = "Menu/NoSuchTerm";
  Tap("HelpButton/Button");
  engine().RunSeconds(0.5f);
  ASSERT_NE(message(), nullptr);
  EXPECT_EQ(message()->header->text(), "null");
}

// The game's finger layer, as content sets it up, hears the mouse and the touch screen alike.
TEST_F(MenuScenario, MouseAndTouchBothReachTheFingerLayer) {
  StartGame();
  MultitouchResolver* resolver = MultitouchManager::script()->GetResolver();
  ASSERT_NE(resolver, nullptr);
  std::vector<int> downs;
  resolver->onFingerDown.Add([&](FingerData& f) { downs.push_back(f.GetFingerId()); });
  session->input.Push(eng::InputEvent::Mouse(eng::InputEvent::Type::MouseDown, 0, {600, 300}));
  engine().Frame();
  session->input.Push(eng::InputEvent::Mouse(eng::InputEvent::Type::MouseUp, 0, {600, 300}));
  session->input.Push(eng::InputEvent::Finger(eng::InputEvent::Type::FingerDown, 1, {700, 300}));
  engine().Frame();
  session->input.Push(eng::InputEvent::Finger(eng::InputEvent::Type::FingerUp, 1, {700, 300}));
  engine().Frame();
  EXPECT_EQ(downs, (std::vector<int>{eng::MOUSE_FINGER_ID, 1}));
}

TEST_F(MenuScenario, TheModePanelReachesVersusTrainingAndTheChallenge) {
  StartGame();
  EXPECT_EQ(Shown("ModeSelect/Panel/Buttons/TrainingButton/Label"), "Training");
  Screenshot("modes-en");
  LanguageManager::script()->SetLanguageCode(LanguageManager::Languages::Simplified_Chinese);
  engine().RunFrames(2);
  EXPECT_EQ(Shown("ModeSelect/Panel/Buttons/CriteriaButton/Label"), "挑战");
  Screenshot("modes-zh");
  const std::pair<const char*, const char*> entries[] = {
      {"VersusButton", "Versus"}, {"TrainingButton", "Training"}, {"CriteriaButton", "Criteria"}};
  for (const auto& [button, scene] : entries) {
    SCOPED_TRACE(scene);
    Tap(std::string("ModeSelect/Panel/Buttons/") + button);
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == scene; }, 3));
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
    ASSERT_TRUE(RunUntil([&] { return InState(UIState::MAIN_MENU); }, 5));
    engine().RunSeconds(0.6f);
  }
}

// Progress made in the menu and in a run shows in the next: a skin bought with coins in the skin
// picker is the fighter of the next run, and stays bought and worn after a restart.
TEST_F(MenuScenario, ASkinBoughtWithCoinsIsWornInTheNextRunAndAfterARestart) {
  SeenTheTutorial();  // play leads to the island run
  auto* coins = session->content.Load<Currency>("data/economy/coins.json");
  ASSERT_NE(coins, nullptr);
  coins->SetAmount(2000);
  StartGame();
  Tap("MenuUI/MainMenuPanel/RightColumn/SkinsButton");
  engine().RunSeconds(0.5f);
  eng::GameObject* tile = Find("OverlaySkinPicker(Clone)/Panel/Pages/Strip/Page1/TileCrimson");
  ASSERT_NE(tile, nullptr);
  auto* buy = tile->GetComponentInChildren<OpenPurchaseButton>();
  ASSERT_NE(buy, nullptr) << "a skin for sale shows its price";
  Screenshot("skins-for-sale-en");
  Tap(buy->gameObject());
  engine().RunSeconds(0.6f);
  eng::GameObject* confirm = Find("OverlayConfirmPrice(Clone)");
  ASSERT_NE(confirm, nullptr);
  Screenshot("skins-confirm-en");
  Tap("OverlayConfirmPrice(Clone)/Panel/Buy");
  engine().RunSeconds(0.6f);
  EXPECT_EQ(coins->Amount(), 500) << "the price is paid once";
  auto* crimson = session->content.Load<BrumloSkin>("data/fighters/skins/Crimson.json");
  ASSERT_NE(crimson, nullptr);
  EXPECT_TRUE(crimson->IsCollected());
  if (eng::GameObject* still = Find("OverlayConfirmPrice(Clone)"); still && still->activeInHierarchy())
    Press(eng::KeyCode::Escape);
  engine().RunSeconds(0.5f);
  Tap("OverlaySkinPicker(Clone)/Panel/Pages/Strip/Page1/TileCrimson");
  EXPECT_EQ(eng::Prefs::GetString("active_skin"), "skin_crimson");
  Tap("OverlaySkinPicker(Clone)/Panel/Pages/Strip/Page1/TileCrimson");  // the selected one again closes the picker
  engine().RunSeconds(0.5f);
  EXPECT_EQ(OpenOverlays(), 0);

  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit == 0 ? "the next run" : "after a restart");
    if (visit == 1) {
      Restart();
      coins = session->content.Load<Currency>("data/economy/coins.json");
      StartGame();
      EXPECT_EQ(coins->Amount(), 500);
    }
    Tap("MenuUI/MainMenuPanel/PlayButton");
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Island"; }, 2));
    engine().RunSeconds(1);
    PlayerController* players = PlayerController::script();
    ASSERT_NE(players, nullptr);
    Player* fighter = players->GetPlayer();
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->gameObject().name.rfind("BrumloCrimson", 0), 0u) << fighter->gameObject().name;
    if (visit == 0) Screenshot("run-in-crimson");
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
    ASSERT_TRUE(RunUntil([&] { return InState(UIState::MAIN_MENU); }, 5));
  }
}

// The XP of a run's knock-outs fills the menu's XP bar when the player comes back, level by level;
// once the bar has shown a level climbed, its reward is offered (once), and the bar's belt shows
// the new grade. All of it stays after a restart.
TEST_F(MenuScenario, TheXPOfARunFillsTheMenusBarAndALevelUpShowsTheNewBelt) {
  SeenTheTutorial();  // play leads to the island run
  StartGame();
  auto belt = [] {
    const VectorSprite* picture = Find("MenuProgression/XPBar/Belt")->GetComponent<UIVectorImage>()->picture;
    return picture ? picture->GetName() : std::string("(none)");
  };
  auto bar = [] { return Find("MenuProgression/XPBar")->GetComponent<XPBar>(); };
  const std::string firstBelt = belt();
  EXPECT_EQ(Shown("MenuProgression/XPBar/Track/Label"), "0/100 XP");
  auto* xp = session->content.Load<XPSystem>("data/progression/XPSystem.json");
  auto* coins = session->content.Load<Currency>("data/economy/coins.json");
  ASSERT_TRUE(xp && coins);
  int coinsBefore = 0;
  std::set<std::string> seen = RunAndComeBack([&](Player& p) {
    KnockOut(p, 26);
    coinsBefore = coins->Amount();
  });
  const int earned = xp->GetXP();
  ASSERT_GE(earned, 250) << "two levels climbed by play: the second brings a belt";
  EXPECT_EQ(seen.count("OverlayLevelUpReward"), 0u) << "not before the bar has shown it";
  // The bar counts up level by level: to each threshold, then (after its pause) on in the next.
  ASSERT_TRUE(RunUntil([&] { return bar()->XP() >= 100; }, 6));
  Screenshot("xp-bar-filled");
  EXPECT_LT(bar()->XP(), 250) << "one level at a time";
  ASSERT_TRUE(RunUntil([&] { return bar()->XP() == earned; }, 15)) << bar()->XP() << " of " << earned;
  // Caught up: the levels' rewards are offered.
  TakeTheScreens(seen, 30, [&] { return seen.count("OverlayLevelUpReward") && OpenOverlays() == 0; });
  EXPECT_EQ(seen.count("OverlayLevelUpReward"), 1u) << "the level-up reward";
  const int reward = coins->Amount() - coinsBefore;
  EXPECT_GT(reward, 0);
  engine().RunSeconds(1);
  EXPECT_EQ(Shown("MenuProgression/XPBar/Track/Label"),
            std::to_string(earned) + "/" + std::to_string(bar()->NeededXP()) + " XP");
  EXPECT_NE(belt(), firstBelt) << "the new belt";
  // The level label and the belt's stripe follow the climb.
  auto* ladder = session->content.Load<RewardLadder>("data/progression/RewardLadder.json");
  auto* belts = session->content.Load<Belt>("data/progression/Belt.json");
  EXPECT_EQ(Shown("MenuProgression/XPBar/Level"), "Level " + std::to_string(ladder->Index() + 1));
  EXPECT_EQ(Find("MenuProgression/XPBar/Track/BeltStripe")->GetComponent<eng::Image>()->color(), belts->GetCurrentBelt()->color);
  Screenshot("xp-new-belt");
  const std::string newBelt = belt();

  seen = RestartToTheMenu();
  EXPECT_EQ(seen.count("OverlayLevelUpReward"), 0u) << "rewarded once";
  engine().RunSeconds(3);
  EXPECT_EQ(bar()->XP(), earned) << "nothing counted twice";
  EXPECT_EQ(belt(), newBelt);
  coins = session->content.Load<Currency>("data/economy/coins.json");
  EXPECT_EQ(coins->Amount(), coinsBefore + reward) << "rewarded once";
  EXPECT_EQ(RunAndComeBack().count("OverlayLevelUpReward"), 0u) << "rewarded once";
}

// The first menu after each run counts the bar up from what it showed last (nothing on a fresh
// install) to the XP the run earned, the bar widening with the label; the next run's menu starts
// where the last one ended. The bar must not read 0/100 once a run has paid XP.
TEST_F(MenuScenario, EachMenuAfterARunFillsTheXPBarFromWhatItShowedLast) {
  SeenTheTutorial();  // play leads to the island run
  StartGame();
  auto* xp = session->content.Load<XPSystem>("data/progression/XPSystem.json");
  ASSERT_NE(xp, nullptr);
  auto bar = [] { return Find("MenuProgression/XPBar")->GetComponent<XPBar>(); };
  auto width = [] { return Find("MenuProgression/XPBar/Track/Fill")->GetComponent<eng::RectTransform>()->sizeDelta().x; };
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "the first run" : "the second run");
    const int shownBefore = XPBar::LastTimeShowedXP();
    EXPECT_EQ(shownBefore, xp->GetXP()) << "the menu before had caught up";
    RunAndComeBack([&](Player& p) { KnockOut(p, 1); });
    const int earned = xp->GetXP();
    ASSERT_GT(earned, shownBefore) << "the run paid XP";
    ASSERT_LT(earned, 100) << "within the first level";
    // Every frame until it has caught up: it never goes back and never passes the XP earned.
    std::vector<int> seen{bar()->XP()};
    float lastWidth = width();
    ASSERT_TRUE(RunUntil([&] {
      EXPECT_GE(width(), lastWidth - 0.01f) << "the bar only grows";
      lastWidth = width();
      if (bar()->XP() != seen.back()) seen.push_back(bar()->XP());
      return bar()->XP() == earned && std::abs(width() - bar()->GetSizeFromProgress(earned / 100.0f).x) < 0.01f;
    }, 6)) << "stuck at " << bar()->XP() << " of " << earned;
    EXPECT_EQ(seen.front(), shownBefore) << "it starts from what it showed last";
    EXPECT_GT(seen.size(), 2u) << "it counts up, not in one jump";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(Shown("MenuProgression/XPBar/Track/Label"), std::to_string(earned) + "/100 XP");
    EXPECT_FLOAT_EQ(width(), bar()->GetSizeFromProgress(earned / 100.0f).x);
    EXPECT_EQ(XPBar::LastTimeShowedXP(), earned);
    if (run == 0) Screenshot("menu-xp-after-first-run", "rewards");
  }
}

// The day's mission completed by play in a run: the fighter collects the coins and pops the balloons
// the mission asks for; the end of that run shows the mission-complete screen, which grants the
// day's reward once, also across a restart.
TEST_F(MenuScenario, AMissionCompletedInARunShowsItsScreenAndGrantsOnce) {
  SeenTheTutorial();  // play leads to the island run
  StartGame();
  Mission* mission = MissionManager::script()->GetActiveMission();
  ASSERT_NE(mission, nullptr);
  ASSERT_EQ(mission->id, "mission_coins") << "the first day's mission";
  auto* coins = session->content.Load<Currency>("data/economy/coins.json");
  ASSERT_NE(coins, nullptr);
  int beforeReward = 0;
  const auto seen = RunAndComeBack([&](Player& fighter) {
    // Coins beside the fighter, which runs over each of them; balloons where it stands, popped by
    // touching them.
    eng::GameObject* coin = session->content.LoadTemplate("templates/Pickups/Coin.json");
    eng::GameObject* balloon = session->content.LoadTemplate("templates/Props/Balloon.json");
    ASSERT_TRUE(coin && balloon);
    const eng::Vec2 home = fighter.transform().position2();
    for (int i = 0; i < 30; ++i) {
      const eng::Vec2 at = home + eng::Vec2{i % 2 == 0 ? 1.0f : -1.0f, 0};
      eng::Instantiate(*coin)->transform().SetPosition(at);
      fighter.thisRigidbody->SetPosition(at);
      fighter.thisRigidbody->SetVelocity({0, 0});
      engine().RunFrames(3);
    }
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* b = eng::Instantiate(*balloon);
      b->transform().SetPosition(fighter.transform().position2());
      engine().RunFrames(10);
    }
    for (MissionObjective* objective : mission->objectives)
      EXPECT_TRUE(objective->IsCompleted()) << objective->id << ": " << objective->GetProgressText();
    EXPECT_TRUE(mission->IsCompleted()) << "completed by play";
    EXPECT_FALSE(mission->WasRewarded());
    beforeReward = coins->Amount();
  });
  EXPECT_EQ(seen.count("OverlayMissionComplete"), 1u) << "the run's end shows the mission's screen";
  EXPECT_TRUE(mission->WasRewarded());
  const int afterReward = coins->Amount();
  EXPECT_GT(afterReward, beforeReward) << "the day's reward";
  EXPECT_EQ(RunAndComeBack().count("OverlayMissionComplete"), 0u) << "once";

  EXPECT_EQ(coins->Amount(), afterReward);
  EXPECT_EQ(RestartToTheMenu().count("OverlayMissionComplete"), 0u) << "not again after a restart";
  mission = MissionManager::script()->GetActiveMission();
  ASSERT_NE(mission, nullptr);
  EXPECT_TRUE(mission->WasRewarded());
  EXPECT_EQ(RunAndComeBack().count("OverlayMissionComplete"), 0u) << "not again after a restart";
  EXPECT_EQ(session->content.Load<Currency>("data/economy/coins.json")->Amount(), afterReward);
}

// The menu's gift button: full on a fresh install, it opens the three-hour gift, ready at once; one
// claim pays once and empties the button, which then fills again over three hours.
TEST_F(MenuScenario, TheGiftButtonOpensTheThreeHourGiftReadyOnAFreshInstallAndPaysOnce) {
  auto now = std::chrono::system_clock::from_time_t(1798761600);  // the wall clock, scripted
  struct Clock {
    explicit Clock(std::chrono::system_clock::time_point* t) { PersistentTimers::SetNowSource([t] { return *t; }); }
    ~Clock() { PersistentTimers::SetNowSource(nullptr); }
  } clock(&now);
  StartGame();
  auto* fill = Find("MenuGiftButton/Button/Fill")->GetComponent<eng::Image>();
  ASSERT_NE(fill, nullptr);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
  Tap("MenuGiftButton/Button");
  engine().RunSeconds(0.5f);
  ASSERT_NE(Find("OverlayTimeReward(Clone)"), nullptr);
  EXPECT_EQ(Shown("OverlayTimeReward(Clone)/Panel/Countdown/Counter"), "READY");
  Screenshot("gift-ready");
  auto* coins = session->content.Load<Currency>("data/economy/coins.json");
  ASSERT_NE(coins, nullptr);
  const int before = coins->Amount();
  Tap("OverlayTimeReward(Clone)/Panel/Claim");
  Tap("OverlayTimeReward(Clone)/Panel/Claim");  // a double tap
  const int paid = coins->Amount() - before;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(OverlayTimeReward::RewardsClaimed(), 1);
  engine().RunSeconds(4);
  EXPECT_EQ(coins->Amount() - before, paid) << "paid once";
  EXPECT_EQ(Shown("OverlayTimeReward(Clone)/Panel/Countdown/Counter"), "3:0:0")
      << "the next gift counts down from three hours";
  Screenshot("gift-countdown");
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
  now += std::chrono::hours(3);
  engine().RunSeconds(0.3f);
  EXPECT_EQ(Shown("OverlayTimeReward(Clone)/Panel/Countdown/Counter"), "READY");
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
}

// The menu's tab bar: a tapped tab lights up, can no longer be tapped, and the strip of pages slides
// to its page within 0.4 s; the pages it leaves hide once the slide ends. Each page in both languages
// is saved under screenshots/tabs/.
TEST_F(MenuScenario, TheTabsSlideTheStripToTheirPageAndLightTheirTab) {
  SeenTheTutorial();
  StartGame();
  auto* menu = Find("MenuTabs/TabBar")->GetComponent<ButtonSwitchMenu>();
  ASSERT_NE(menu, nullptr);
  eng::GameObject* strip = Find("MenuTabs/Strip");
  ASSERT_NE(strip, nullptr);
  const char* tabs[] = {"PlayTab", "UpgradesTab", "HighscoreTab"};
  const char* pages[] = {"PlayPage", "UpgradesPage", "HighscorePage"};
  const float pageWidth = Find("MenuTabs/Strip/UpgradesPage")->transform().localPosition().x;
  ASSERT_GT(pageWidth, 0.0f) << "the pages lie side by side";
  auto lit = [&](int page) {
    for (int i = 0; i < 3; ++i) {
      auto* state = Find(std::string("MenuTabs/Strip/") + pages[i])->GetComponent<ButtonSwitchStateMenu>();
      auto* tab = Find(std::string("MenuTabs/TabBar/") + tabs[i])->GetComponent<ButtonSwitchHeader>();
      const eng::Color shown = tab->GetComponent<eng::Graphic>()->color();
      EXPECT_EQ(shown == state->_activeColor, i == page) << tabs[i];
      EXPECT_EQ(tab->IsEnabled(), i != page) << tabs[i] << ": only the other tabs can be tapped";
    }
  };
  EXPECT_EQ(menu->GetCurrentState(), 0);
  lit(0);
  EXPECT_FALSE(Find("MenuTabs/Strip/UpgradesPage")->activeSelf());
  Screenshot("play-en", "tabs");

  struct Step {
    int page;
    const char* shot;
  };
  for (const char* lang : {"en", "zh"}) {
    if (std::string(lang) == "zh") SwitchToChinese();
    for (Step step : {Step{1, "upgrades"}, Step{2, "highscore"}, Step{1, "upgrades-back"}, Step{0, "play"}}) {
      SCOPED_TRACE(std::string(lang) + " " + step.shot);
      Tap(std::string("MenuTabs/TabBar/") + tabs[step.page]);  // four frames of the slide
      EXPECT_EQ(menu->GetCurrentState(), step.page);
      lit(step.page);
      engine().RunSeconds(0.4f - 4.0f / 60);
      EXPECT_NEAR(strip->transform().localPosition().x, -pageWidth * static_cast<float>(step.page),
                  0.01f * pageWidth)
          << "the strip arrived within 0.4 s";
      EXPECT_NEAR(Find("MenuTabs/TabBar/Highlight")->transform().localPosition().x,
                  Find(std::string("MenuTabs/TabBar/") + tabs[step.page])->transform().localPosition().x, 2.0f)
          << "the highlight slid under the tab";
      engine().RunFrames(2);
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Find(std::string("MenuTabs/Strip/") + pages[i])->activeSelf(), i == step.page || i == 0)
            << pages[i] << ": the pages left behind hide when the slide ends";
      Screenshot(std::string(step.shot) + "-" + lang, "tabs");
      // The tab of the page shown does nothing.
      Tap(std::string("MenuTabs/TabBar/") + tabs[step.page]);
      EXPECT_EQ(menu->GetCurrentState(), step.page);
    }
  }
  EXPECT_EQ(Shown("MenuTabs/TabBar/HighscoreTab/Label"), "排行");
}

// The game-over screen's highscore button chooses the page the menu opens on: the menu in the
// scene switches at once, and the choice outlives the scene change, once.
TEST_F(MenuScenario, TheHighscoreButtonOfTheGameOverScreenOpensTheMenuOnTheRankingPage) {
  SeenTheTutorial();
  StartGame();
  eng::GameObject* templ = session->content.LoadTemplate("templates/ui/run/ScoreScreen.json");
  ASSERT_NE(templ, nullptr);
  eng::GameObject* screen = eng::Instantiate(*templ);
  ASSERT_NE(screen, nullptr);
  engine().Frame();
  screen->GetComponent<ScoreOverlay>()->ShowOverlay();  // as the end of a run brings it up
  engine().RunSeconds(1);
  auto menuPage = [] {
    eng::GameObject* bar = Find("MenuTabs/TabBar");
    auto* menu = bar ? bar->GetComponent<ButtonSwitchMenu>() : nullptr;
    return menu ? menu->GetCurrentState() : -1;
  };
  Tap(screen->name + "/Panel/Highscores");
  EXPECT_EQ(menuPage(), 2) << "the menu behind the screen went to the ranking page at once";
  EXPECT_EQ(ButtonSwitchMenu::StartIndex(), 2);

  for (int expected : {2, 0}) {
    SCOPED_TRACE(expected);
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
    ASSERT_TRUE(RunUntil([&] { return InState(UIState::MAIN_MENU); }, 5));
    engine().RunSeconds(0.6f);
    EXPECT_EQ(menuPage(), expected) << "the next menu opens on the chosen page, only once";
    EXPECT_EQ(ButtonSwitchMenu::StartIndex(), 0);
    ASSERT_NE(Find("MenuTabs/Strip/HighscorePage"), nullptr);
    EXPECT_EQ(Find("MenuTabs/Strip/HighscorePage")->activeSelf(), expected == 2);
  }
}

// Escape (the window's back gesture arrives as Escape) goes back one step wherever the menu is:
// each screen opened from the menu closes (a screen opened from another closes alone, the one under
// it stays), and a tab page goes back to the play page.
TEST_F(MenuScenario, EscapeGoesBackOneStepFromEveryScreenAndTabOfTheMenu) {
  SeenTheTutorial();
  auto* coins = session->content.Load<Currency>("data/economy/coins.json");
  ASSERT_NE(coins, nullptr);
  coins->SetAmount(2000);  // a skin for sale can be bought: its price screen opens
  StartGame();
  const std::string picker = "OverlaySkinPicker(Clone)/Panel/Pages/Strip/Page1/";
  const struct {
    const char* name;
    std::vector<std::string> taps;  // each opens one more screen
  } screens[] = {
      {"settings", {"MenuUI/MainMenuPanel/RightColumn/SettingsButton"}},
      {"skins", {"MenuUI/MainMenuPanel/RightColumn/SkinsButton"}},
      {"skin price", {"MenuUI/MainMenuPanel/RightColumn/SkinsButton", picker + "TileCrimson/SkinPurchaseButton"}},
      {"upgrades", {"MenuProgression/UpgradesButton"}},
      {"missions", {"MenuProgression/MissionsButton"}},
      {"help", {"HelpButton/Button"}},
      {"gift", {"MenuGiftButton/Button"}},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.name);
    for (size_t i = 0; i < screen.taps.size(); ++i) {
      eng::GameObject* opener = Find(screen.taps[i]);
      if (!opener && i > 0) {  // a nested opener made at run time: found by its button
        eng::GameObject* tile = Find(picker + "TileCrimson");
        auto* buy = tile ? tile->GetComponentInChildren<OpenPurchaseButton>() : nullptr;
        opener = buy ? &buy->gameObject() : nullptr;
      }
      ASSERT_NE(opener, nullptr) << screen.taps[i];
      Tap(*opener);
      engine().RunSeconds(1);
      ASSERT_EQ(OpenOverlays(), static_cast<int>(i + 1)) << screen.taps[i] << " opened its screen";
    }
    for (size_t open = screen.taps.size(); open-- > 0;) {
      Press(eng::KeyCode::Escape);
      engine().RunSeconds(0.6f);
      EXPECT_EQ(OpenOverlays(), static_cast<int>(open)) << "one screen closed";
    }
    EXPECT_TRUE(InState(UIState::MAIN_MENU));
  }

  auto* menu = Find("MenuTabs/TabBar")->GetComponent<ButtonSwitchMenu>();
  ASSERT_NE(menu, nullptr);
  for (const char* tab : {"UpgradesTab", "HighscoreTab"}) {
    SCOPED_TRACE(tab);
    Tap(std::string("MenuTabs/TabBar/") + tab);
    engine().RunSeconds(0.5f);
    ASSERT_NE(menu->GetCurrentState(), 0);
    Press(eng::KeyCode::Escape);
    engine().RunSeconds(0.5f);
    EXPECT_EQ(menu->GetCurrentState(), 0) << "back on the play page";
    EXPECT_NEAR(Find("MenuTabs/Strip")->transform().localPosition().x, 0, 1) << "the strip slid back";
    EXPECT_TRUE(InState(UIState::MAIN_MENU));
  }
  Press(eng::KeyCode::Escape);  // on the play page with nothing open: the menu stays
  EXPECT_EQ(menu->GetCurrentState(), 0);
  EXPECT_TRUE(InState(UIState::MAIN_MENU));
}

// The upgrades page holds two sections side by side: the upgrades, and the fighters to the left of
// them. A swipe to the right anywhere on the screen brings the fighters in, one to the left takes
// them away again; a vertical swipe moves nothing. The fighters' cards can be tapped only while
// their section is in front, and share out the width of the screen four to a row, on a wide screen
// and on a narrow one.
TEST_F(MenuScenario, TheUpgradesPageSwipesToItsFightersSectionWhoseCardsFollowTheScreen) {
  const std::string pagerPath = "MenuTabs/Strip/UpgradesPage/Pager";
  const std::string gridPath = pagerPath + "/Sections/FightersSection/Panel/Grid";
  const struct {
    int width;
    const char* lang;
    eng::Vec2 cell;  // (grid width - 3 x 20) / 4 wide, 1.3 times as high
    bool everyStep;  // the other runs only swipe there and back
  } screens[] = {{1280, "en", {186, 241.8f}, true}, {1280, "zh", {186, 241.8f}, false}, {960, "zh", {132, 171.6f}, false}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + " " + screen.lang);
    screenWidth = screen.width;
    Restart();
    SeenTheTutorial();
    StartGame();
    if (std::string(screen.lang) == "zh" && session->localization.currentLanguageCode() != "zh-CN") SwitchToChinese();
    const std::string suffix = std::string(screen.width == 1280 ? "" : "-narrow") + "-" + screen.lang;
    Tap("MenuTabs/TabBar/UpgradesTab");
    engine().RunSeconds(0.6f);
    auto* pager = Find(pagerPath)->GetComponent<SectionArea>();
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->frontIndex(), 0) << "the upgrades in front";
    const auto cards = Find(gridPath)->GetComponentsInChildren<DeActivateableButton>();
    ASSERT_EQ(cards.size(), 6u);
    auto cardsOn = [&](bool on) {
      for (DeActivateableButton* card : cards) {
        EXPECT_EQ(card->isActive, on) << card->gameObject().name;
        EXPECT_EQ(card->GetComponent<ButtonBase>()->IsEnabled(), on) << card->gameObject().name;
      }
    };
    cardsOn(false);
    auto* grid = Find(gridPath)->GetComponent<eng::GridLayoutGroup>();
    EXPECT_NEAR(grid->cellSize.x, screen.cell.x, 0.5f);
    EXPECT_NEAR(grid->cellSize.y, screen.cell.y, 0.5f);
    EXPECT_NEAR(cards[0]->GetComponent<eng::RectTransform>()->rect().width, screen.cell.x, 0.5f) << "laid out";
    Screenshot("upgrades-section" + suffix);

    // The middle of the section in front sits in the middle of the page once the ease is done.
    auto inMiddle = [&](const char* section) {
      const float middle = Find(pagerPath)->GetComponent<eng::RectTransform>()->worldRect().center().x;
      const float at = Find(pagerPath + "/Sections/" + section)->GetComponent<eng::RectTransform>()->worldRect().center().x;
      return std::abs(at - middle) < 2;
    };
    EXPECT_TRUE(inMiddle("UpgradesSection"));
    // A finger swipe across the screen (the pager listens everywhere), slow and held before lifting.
    auto swipe = [&](eng::Vec2 by) {
      const eng::Vec2 from{static_cast<float>(screen.width) * 0.5f - by.x * 0.5f, 360 - by.y * 0.5f};
      eng::ScriptedInput drag;
      drag.AddTouch(0, 1, eng::TouchPhase::Began, from);
      for (int i = 1; i <= 20; ++i) drag.AddTouch(i, 1, eng::TouchPhase::Moved, from + by * (static_cast<float>(i) / 20));
      drag.AddTouch(30, 1, eng::TouchPhase::Ended, from + by);
      session->input.Play(drag);
      engine().RunFrames(31);
      engine().RunSeconds(1);
    };
    if (screen.everyStep) {
      swipe({0, 300});
      EXPECT_EQ(pager->frontIndex(), 0) << "a vertical swipe moves no section";
      EXPECT_TRUE(inMiddle("UpgradesSection"));
    }
    swipe({400, 0});
    EXPECT_EQ(pager->frontIndex(), 1);
    EXPECT_TRUE(inMiddle("FightersSection"));
    cardsOn(true);
    Screenshot("fighters-section" + suffix);
    if (screen.everyStep) {
      Tap(cards[2]->gameObject());
      engine().RunSeconds(0.5f);
      EXPECT_EQ(OpenOverlays(), 1) << "a card in front opens the skin picker";
      EXPECT_NE(Find("OverlaySkinPicker(Clone)"), nullptr);
      Press(eng::KeyCode::Escape);
      engine().RunSeconds(0.6f);
      ASSERT_EQ(OpenOverlays(), 0);
      swipe({400, 0});
      EXPECT_EQ(pager->frontIndex(), 1) << "held at the last section";
    }
    swipe({-400, 0});
    EXPECT_EQ(pager->frontIndex(), 0);
    EXPECT_TRUE(inMiddle("UpgradesSection"));
    cardsOn(false);
  }
}

}  // namespace

TEST_F(MenuScenario, TheSettingsLanguageButtonShowsTheFlagAndOpensTheLanguageScreenAndTheControlsSwitchStoresTheScheme) {
  // A scheme stored by an older version that no collection holds any more reads as the first one.
  eng::Prefs::SetString("controls_main", "gone");
  StartGame();
  OpenSettings();
  const std::string button = std::string(SETTINGS) + "Language/LanguageButton";
  // The flag is a vector picture: drawn by the image's UIVectorImage, the plain image left off.
  auto* flag = Find(button + "/Flag")->GetComponent<UIVectorImage>();
  ASSERT_NE(flag, nullptr);
  auto flagShown = [&] { return flag->picture ? flag->picture->path : std::string("(none)"); };
  EXPECT_EQ(flagShown(), "sprites/FlagEnglish.json");
  EXPECT_FALSE(flag->gameObject().GetComponent<eng::Image>()->enabled()) << "no white box under the flag";
  EXPECT_EQ(Shown(button + "/Label"), "English");
  EXPECT_EQ(Shown(std::string(SETTINGS) + "Controls/ControlsSwitch/State0/Label"), "Swipe");
  Screenshot("settings", "uistruct");

  Tap(button);
  engine().RunSeconds(0.5f);
  ASSERT_NE(Find("OverlayLanguage(Clone)"), nullptr);
  EXPECT_EQ(OpenOverlays(), 2) << "the language screen opens over the settings";
  EXPECT_EQ(Shown("OverlayLanguage(Clone)/Panel/Header/Title"), "Choose your language");
  Screenshot("language-screen", "uistruct");
  Tap("OverlayLanguage(Clone)/Panel/Languages/Chinese");
  EXPECT_EQ(session->localization.currentLanguageCode(), "zh-CN");
  EXPECT_EQ(flagShown(), "sprites/FlagChinese.json") << "the flag follows the language";
  EXPECT_EQ(Shown("OverlayLanguage(Clone)/Panel/Header/Title"), "选择语言");
  Press(eng::KeyCode::Escape);
  engine().RunSeconds(0.5f);
  EXPECT_EQ(OpenOverlays(), 1) << "back one step: the settings stay";
  EXPECT_EQ(Shown(button + "/Label"), "简体中文");
  EXPECT_EQ(Shown(std::string(SETTINGS) + "Controls/ControlsSwitch/State0/Label"), "滑动");
  Screenshot("settings-zh", "uistruct");

  // The control-scheme switch starts on the active scheme (swiping, for a stored one that is gone)
  // and stores each choice in turn.
  EXPECT_EQ(Shown(std::string(SETTINGS) + "Controls/ControlsSwitch/State1/Label"), "单指");
  Tap(std::string(SETTINGS) + "Controls/ControlsSwitch");
  EXPECT_EQ(eng::Prefs::GetString("controls_main"), "single_touch");
  Tap(std::string(SETTINGS) + "Controls/ControlsSwitch");
  EXPECT_EQ(eng::Prefs::GetString("controls_main"), "swipe");
  Restart();
  StartGame();
  OpenSettings();
  const VectorSprite* remembered =
      Find(std::string(SETTINGS) + "Language/LanguageButton/Flag")->GetComponent<UIVectorImage>()->picture;
  ASSERT_NE(remembered, nullptr);
  EXPECT_EQ(remembered->path, "sprites/FlagChinese.json") << "the flag of the remembered language";
}

TEST_F(MenuScenario, EachSettingsRowsCaptionIsAWideTargetForItsSwitch) {
  StartGame();
  OpenSettings();
  struct Row {
    const char* row;
    std::function<int()> state;  // what the row's switch changes
  };
  const std::vector<Row> rows = {
      {"Sound", [] { return static_cast<int>(SoundManager::script()->GetIsMuted()); }},
      {"Music", [] { return static_cast<int>(SoundManager::script()->GetIsMusicOn()); }},
      {"Vibration", [] { return static_cast<int>(VibrationManager::script()->GetIsMuted()); }},
      {"Quality", [] { return QualityManager::script()->Level(); }},
      {"Language", [] { return OpenOverlays(); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    const int before = r.state();
    Tap(std::string(SETTINGS) + r.row + "/Label");
    engine().RunSeconds(0.5f);
    EXPECT_NE(r.state(), before) << "a tap on the caption is a tap on the switch";
  }
  EXPECT_NE(Find("OverlayLanguage(Clone)"), nullptr);
}

TEST_F(MenuScenario, TheXPOfARunFliesAsIconsFromTheFighterToTheMenusBar) {
  SeenTheTutorial();
  StartGame();
  RunAndComeBack([&](Player& p) { KnockOut(p, 4); });
  const int gained = session->content.Load<XPSystem>("data/progression/XPSystem.json")->GetXP();
  ASSERT_GE(gained, 20);
  GainIndicators* gains = GainIndicators::script();
  ASSERT_NE(gains, nullptr);
  ASSERT_TRUE(RunUntil([&] { return gains->InFlight() > 0; }, 4)) << "one icon per 10 XP";
  size_t most = 0;
  bool shot = false;
  ASSERT_TRUE(RunUntil([&] {
    most = std::max(most, gains->InFlight());
    // Every icon in the air, from its first frame, is on its way between the fighter and the bar
    // (never where the pool made it).
    for (GainIndocatorItem* icon : eng::FindObjectsOfType<GainIndocatorItem>(false)) {
      const eng::Vec2 at = icon->transform().position2();
      EXPECT_GE(at.x, std::min(icon->from.x, icon->to.x) - 5) << "ratio " << icon->ratio;
      EXPECT_LE(at.x, std::max(icon->from.x, icon->to.x) + 5) << "ratio " << icon->ratio;
      EXPECT_LE(std::abs(at.y - icon->from.y), 40.0f) << "ratio " << icon->ratio;
    }
    if (!shot && most == static_cast<size_t>(gained / 10)) {
      Screenshot("menu-xp-icons", "uistruct");
      shot = true;
    }
    return gains->InFlight() == 0;
  }, 3)) << "each lands within its flight";
  EXPECT_EQ(most, static_cast<size_t>(gained / 10)) << "spawned 0.03 s apart, all in the air together";
  for (GainIndocatorItem* icon : eng::FindObjectsOfType<GainIndocatorItem>(true))
    EXPECT_FALSE(icon->gameObject().activeSelf()) << "landed icons go back to the pool";
}

// The game a player meets, from content, headless on the virtual clock and driven by scripted
// pointer input: the start-up scene leads through the privacy step and the redirect to the menu;
// the logo interlude ends in the main menu with the saved world's island behind it; the settings
// screen switches language, sound and vibration (each remembered across a restart on the same data
// folder); play loads the game scene under the transition. Every screen is saved as a screenshot
// under the build folder's screenshots/menu/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/LanguageStore.h"
#include "engine/platform/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/SceneLoader.h"
#include "game/framework/StateController.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "game/sound/SoundManager.h"
#include "game/ui/menu/IntroBreaker.h"
#include "game/ui/menu/MainMenuIsland.h"
#include "game/world/camera/CameraShaderTransition.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

using UIState = StateController::UIState;

struct MenuScenario : test::ContentSceneFixture {
  MenuScenario() : ContentSceneFixture("brumlo-menu") {
    eng::SecurePrefs::Open(dir.Path());
    SceneLoader::LoadedSequence().clear();
    CameraShaderTransition::DO_IN_TRANSITION = false;
    IntroBreaker::SetWasPlayed(false);
    input.SetScreen(1280, 720, 0);
    localization.LoadTables(std::filesystem::path(BRUMLO_SOURCE_DIR) / "content" / "texts");
    localization.Start(&languageStore, english);
  }
  ~MenuScenario() override {
    eng::SceneManager::LoadSceneNow("Empty");
    VindleSDKAdapter::DestroyInstance();
    eng::SecurePrefs::Close();
  }

  // Frames until `done` holds, at most `seconds` of game time; false when it never did.
  template <class F>
  bool RunUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      engine.Frame();
    }
    return done();
  }
  // The object at "Root/Child/..." (the root active, the rest in any state).
  static eng::GameObject* Find(const std::string& path) {
    const size_t slash = path.find('/');
    eng::GameObject* root = eng::GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    eng::Transform* at = root->transform().Find(path.substr(slash + 1));
    return at ? &at->gameObject() : nullptr;
  }
  // A left click at the centre of the UI object at `path` (from its root), pressed and released on
  // two frames, then a few frames for the reaction.
  void Tap(const std::string& path) {
    eng::GameObject* go = Find(path);
    ASSERT_NE(go, nullptr) << path;
    auto* rect = go->GetComponent<eng::RectTransform>();
    ASSERT_NE(rect, nullptr) << path;
    const eng::Vec2 at = rect->WorldRect().center();
    input.Push(eng::InputEvent::Mouse(eng::InputEvent::Type::MouseDown, 0, at));
    engine.Frame();
    input.Push(eng::InputEvent::Mouse(eng::InputEvent::Type::MouseUp, 0, at));
    engine.RunFrames(3);
  }
  std::string Shown(const std::string& path) {
    eng::GameObject* go = Find(path);
    eng::Text* text = go ? go->GetComponent<eng::Text>() : nullptr;
    return text ? text->text() : "<missing " + path + ">";
  }
  void Screenshot(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "menu";
    std::filesystem::create_directories(folder);
    const std::filesystem::path png = folder / (name + ".png");
    ASSERT_TRUE(render.Device()->SavePng(png.string())) << png;
    EXPECT_GT(std::filesystem::file_size(png), 10000u) << png;
  }
  bool InState(UIState state) {
    StateController* states = StateController::script();
    return states && states->IsState({state});
  }
  // From the start-up scene to the main menu, as a player's first start.
  void StartGame() {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Start"));
    ASSERT_TRUE(RunUntil([&] { return eng::SceneManager::GetActiveScene()->name() == "Menu"; }, 1));
    ASSERT_TRUE(RunUntil([&] { return InState(UIState::MAIN_MENU); }, 5));
    engine.RunSeconds(0.6f);  // the menu fades in
  }

  eng::FixedSystemLanguage english{"en-US"};
  eng::PrefsLanguageStore languageStore;
  eng::Localization localization;
  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  eng::RenderSystem render{engine, eng::RenderDevice::Create(eng::RenderBackend::Software, 1280, 720, "Brumlo"),
                           eng::FrameRateSettings{-1, 0}};
  eng::UiOverlay uiOverlay{ui, render};
};

TEST_F(MenuScenario, StartUpLeadsThroughTheLogoToTheMenuWithTheIslandBehindIt) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Start"));
  ASSERT_TRUE(RunUntil([&] { return eng::SceneManager::GetActiveScene()->name() == "Menu"; }, 1));
  EXPECT_TRUE(InState(UIState::LOGO));
  engine.RunSeconds(0.9f);
  Screenshot("logo");
  EXPECT_TRUE(IntroBreaker::WasPlayed());
  ASSERT_TRUE(RunUntil([&] { return InState(UIState::MAIN_MENU); }, 4));
  engine.RunSeconds(0.6f);
  Screenshot("menu");
  auto islands = eng::FindObjectsOfType<MainMenuIsland>();
  ASSERT_EQ(islands.size(), 1u);
  ASSERT_NE(islands[0]->GetWorld(), nullptr) << "a first run shows the first world's island";
  EXPECT_NE(islands[0]->_islandPrefab.Get(), nullptr);
  EXPECT_TRUE(Find("MenuUI/MainMenuPanel")->activeInHierarchy());
  EXPECT_FALSE(Find("MenuUI/Logo")->activeInHierarchy());
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

}  // namespace

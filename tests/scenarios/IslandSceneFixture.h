#pragma once
// The island scene from content, headless on the virtual clock, with the local outside services
// answering and the scripted publisher SDK: records in a fresh data folder, the texts of both
// languages, and helpers that clear a segment, make the player fall, read the screens' texts and
// buttons, and save a drawn frame under the build folder's screenshots/<area>/.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPollSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayerSettings.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphTextMeasurer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"
#include "game/ui/UIVectorImage.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/ContentResources.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/Resources.h"
#include "game/framework/StateController.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/modes/RulesIsland.h"
#include "game/modes/breakers/BossIntroOpener.h"
#include "game/publisher/PublisherSettings.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/overlays/Overlay.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/world/segments/LevelCacher.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/SegmentCreator.h"
#include "sdk/LocalServices.h"
#include "scenarios/ScenePath.h"
#include "support/TempDir.h"

class IslandSceneFixture : public ::testing::Test {
 protected:
  // `area` names the data folder and the screenshots' folder.
  explicit IslandSceneFixture(const std::string& area) : area(area), dir(("brumlo-" + area).c_str()) {
    OpenRecords();
    eng::ContentDatabase::Install(&content);
    Resources::SetSource(&resources);
    settings.publisherAppId = "APP0000042";
    PublisherSettings::Use(&settings);
    LevelCacher::ClearCache();
    input.SetScreen(WIDTH, HEIGHT, 96);
    eng::TextMeasurer::Set(&measurer);
    localization.LoadTables(eng::Localization::DefaultTextsDir());
    // The project's sorting layers reach the canvases as the program gives them: which full-screen
    // canvas is the topmost depends on them.
    if (auto* layers = content.Load<eng::SortingLayerSettings>("data/settings/sorting_layers.json"))
      layers->ApplyTo(sortingLayers);
    eng::Canvas::UseSortingLayers(&sortingLayers);
  }
  ~IslandSceneFixture() override {
    eng::Canvas::UseSortingLayers(nullptr);
    eng::SceneManager::LoadSceneNow("Empty");
    VindleSDKAdapter::DestroyInstance();
    eng::TextMeasurer::Set(nullptr);
    LevelCacher::ClearCache();
    uiOverlay.reset();
    render.reset();
    PublisherSettings::Use(nullptr);
    Resources::SetSource(nullptr);
    eng::ContentDatabase::Install(nullptr);
    CloseRecords();
    eng::Physics2D::ResetSettings();
    eng::LayerMask::ResetLayerNames();
  }
  void OpenRecords() {
    eng::Prefs::Open(dir.Path());
    eng::SecurePrefs::Open(dir.Path());
  }
  void CloseRecords() {
    eng::SecurePrefs::Close();
    eng::Prefs::Close();
  }

  RulesIsland* LoadIsland() {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Island"));
    engine.RunFrames(2);
    return dynamic_cast<RulesIsland*>(GameRules::script());
  }
  // The menu scene up to its main menu, the first session's screens already seen.
  // Screens other than `keep` (a template's name) are closed as they come.
  void OpenMenu(const std::string& keep = "") {
    eng::Prefs::SetInt("overlayresolver_views_overlayunlockpowermove", 1);
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
    for (int i = 0; i < 60 * 8 && !InMainMenu(); ++i) {
      engine.Frame();
      if (OverlayManager::HasInstance())
        if (Overlay* shown = OverlayManager::script()->GetVisibleOverlayOfType<Overlay>())
          if (keep.empty() || shown->gameObject().name != keep + "(Clone)") shown->Close();
    }
    ASSERT_TRUE(InMainMenu());
    engine.RunSeconds(1);  // the menu's pieces fade and slide in
  }
  // The language switched as the settings screen switches it.
  void MenuInChinese() {
    Chinese();
    ASSERT_NE(LanguageManager::script(), nullptr);
    LanguageManager::script()->SetLanguageCode(LanguageManager::Languages::Simplified_Chinese);
    engine.RunFrames(2);
  }
  static bool InMainMenu() {
    StateController* states = StateController::script();
    return states && states->IsState({StateController::UIState::MAIN_MENU});
  }
  // A content asset, which the test expects to exist.
  template <class T>
  T* Asset(const char* path) {
    T* asset = content.Load<T>(path);
    EXPECT_NE(asset, nullptr) << path;
    return asset;
  }
  static Player* ThePlayer() {
    return PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr;
  }
  static SegmentCreator* Creator(RulesIsland& rules) { return rules.segmentCreator.Get(); }

  // The boss introduction on screen, if one is.
  static eng::GameObject* BossIntroShown() {
    for (BossIntroOpener* opener : eng::FindObjectsOfType<BossIntroOpener>())
      if (opener->Shown()) return opener->Shown();
    return nullptr;
  }
  // Plays on (at most `seconds`) until no boss introduction holds the fight.
  void WaitForBossIntro(float seconds = 5) {
    for (float t = 0; t < seconds && BossIntroShown(); t += 1.0f / 60) engine.Frame();
  }
  // Shoves every living enemy of the live segment out of the ring (once a boss introduction has
  // let the fight go on) and waits (at most `seconds`) for the next segment. False when none came.
  bool ClearSegment(RulesIsland& rules, float seconds = 6) {
    SegmentCreator* creator = Creator(rules);
    LevelSegment* segment = creator ? creator->GetCurrentSegment() : nullptr;
    if (!segment) return false;
    WaitForBossIntro();
    engine.Frame();  // gathered
    const eng::Ref<LevelSegment> before(segment);
    // A screen that pauses play (a level-up reward) gives the bodies back their old velocities when
    // it goes: whoever is still standing is shoved again every half second.
    int frame = 0;
    for (float t = 0; t < seconds; t += 1.0f / 60, ++frame) {
      if (frame % 30 == 0 && before)
        for (const auto& ref : before->GetLivingEnemies()) {
          AITemplate* enemy = ref.Get();
          if (!enemy || !enemy->thisRigidbody) continue;
          eng::Vec2 out = enemy->transform().position2();
          out = out.sqrLength() > 0.01f ? out.normalized() : eng::Vec2{1, 0};
          enemy->thisRigidbody->SetVelocity(out * 60.0f);
        }
      engine.Frame();
      if (creator->GetCurrentSegment() && creator->GetCurrentSegment() != before.Get()) return true;
    }
    return false;
  }
  // The player falls and the death pause passes.
  void PlayerFalls() {
    Player* player = ThePlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_FALSE(player->HasDied());
    player->Die();
    engine.RunSeconds(0.6f);
  }

  // Plays on (at most `seconds`) until a screen of type T is visible; null when none came. The end
  // of a run opens its death screen first, and the game-over screen follows when it has played.
  template <class T>
  T* WaitForOverlay(float seconds = 5) {
    OverlayManager* overlays = OverlayManager::script();
    for (float t = 0; overlays && t < seconds && !overlays->GetVisibleOverlayOfType<T>(); t += 1.0f / 60) engine.Frame();
    return overlays ? overlays->GetVisibleOverlayOfType<T>() : nullptr;
  }

  // The object at "Root/child/grandchild"; null when any step is missing.
  static eng::GameObject* Find(const std::string& path) { return test::FindPath(path); }
  static std::string Shown(const std::string& path) {
    eng::GameObject* go = Find(path);
    eng::Text* text = go ? go->GetComponent<eng::Text>() : nullptr;
    return text ? text->text() : "<missing " + path + ">";
  }
  static std::string TextAt(const char* root, const char* path) {
    return Shown(std::string(root) + "/" + path);
  }
  static bool ActiveAt(const char* root, const char* path) {
    eng::GameObject* go = Find(std::string(root) + "/" + path);
    return go && go->activeInHierarchy();
  }
  static UIButton* ButtonAt(Overlay& overlay, const char* path) {
    eng::Transform* node = overlay.transform().Find(path);
    return node ? node->gameObject().GetComponent<UIButton>() : nullptr;
  }
  void Click(const std::string& path) {
    eng::GameObject* go = Find(path);
    ASSERT_NE(go, nullptr) << path;
    UIButton* button = go->GetComponent<UIButton>();
    ASSERT_NE(button, nullptr) << path;
    button->OnPointerClick();
    engine.RunFrames(3);
  }
  void English() { localization.SetLanguageAndCode("English", "en", false); }
  void Chinese() {
    localization.SetLanguageAndCode("Chinese", "zh-CN", false, true);
    engine.RunFrames(2);
  }
  // Draws `frames` frames (world and UI) and saves the last; drawing is on only for them. A screen
  // that shows a camera's picture (the menu's level selector) needs two: one to film, one to show.
  void Shoot(const std::string& name, int frames = 1) {
    StartDrawing();
    engine.RunFrames(frames);
    const std::filesystem::path out = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / area;
    std::filesystem::create_directories(out);
    ASSERT_TRUE(render);
    EXPECT_TRUE(render->device()->SavePng((out / (name + ".png")).string()));
    uiOverlay.reset();
    render.reset();
  }
  void StartDrawing() {
    render = std::make_unique<eng::RenderSystem>(engine, eng::SoftwareDevice::Create(WIDTH, HEIGHT, 2));
    uiOverlay = std::make_unique<eng::UiOverlay>(ui, *render);
    uiOverlay->SetSpriteLookup(UISpriteLookup(content.root()));
  }
  // The social network's stand-in started, as the menu starts it when the game opens.
  void StartSocialNetwork() {
    services.social.Init([] {}, [](bool) {});
  }
  // Events of that name that reached the local event-statistics sink.
  int EventCount(const std::string& name) const {
    int n = 0;
    for (const auto& record : services.eventStats.DeliveredCalls("event"))
      if (record.value("name", "") == name) ++n;
    return n;
  }

  static constexpr int WIDTH = 1280;
  static constexpr int HEIGHT = 720;
  std::string area;
  test::TempDir dir;
  eng::Engine engine;
  eng::ContentDatabase content;
  eng::SortingLayers sortingLayers;
  eng::ContentPollSystem poll{engine, content};
  ContentResources resources{content};
  eng::LogCapture log;
  PublisherSettings settings;
  sdk::LocalServices services{dir.Path() / "services"};
  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  std::unique_ptr<eng::RenderDevice> glyphDevice = eng::SoftwareDevice::Create(8, 8, 1);
  eng::GlyphTextMeasurer measurer{glyphDevice->glyphs()};
  std::unique_ptr<eng::RenderSystem> render;
  std::unique_ptr<eng::UiOverlay> uiOverlay;
  eng::Localization localization;
};

// What a player sees between scenes and on screens of other shapes, from content, headless on the
// virtual clock: play on the main menu closes the shutter and the cover layers over everything
// (the menu's own canvases included), the game scene loads under them and opens; a UI image whose
// sprite is a picture of vector shapes draws that picture; the main menu's pieces stay apart and
// on screen in landscape and portrait. Screenshots go to the build folder's
// screenshots/transitions/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SoftwareDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/Currency.h"
#include "game/framework/Resources.h"
#include "game/framework/VectorSprite.h"
#include "game/economy/CountedObjectGraphics.h"
#include "game/ui/hud/CurrencyUIUpdater.h"
#include "game/framework/SceneLoader.h"
#include "game/framework/StateController.h"
#include "game/framework/TransitionCover.h"
#include "game/framework/TransitionWithAnimator.h"
#include "game/ui/UIVectorImage.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/world/camera/CameraShaderTransition.h"
#include "scenarios/IslandSceneFixture.h"

namespace {

using S = StateController::UIState;

struct SceneTransitionScenario : IslandSceneFixture {
  SceneTransitionScenario() : IslandSceneFixture("transitions") {
    SceneLoader::LoadedSequence().clear();
    CameraShaderTransition::DO_IN_TRANSITION = false;
    English();
  }
  ~SceneTransitionScenario() override { CameraShaderTransition::DO_IN_TRANSITION = false; }

  static std::string ActiveScene() {
    eng::Scene* scene = eng::SceneManager::activeScene();
    return scene ? scene->name() : "";
  }
  // The menu, past its logo and faded in, with the screens of a first session closed.
  void OpenTheMenu() {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
    for (int i = 0; i < 8 * 60 && !StateController::script()->IsState({S::MAIN_MENU}); ++i) engine.Frame();
    ASSERT_TRUE(StateController::script()->IsState({S::MAIN_MENU}));
    engine.RunSeconds(0.6f);
    for (int i = 0; i < 4 && OverlayManager::script()->GetNumberOfVisibleOverlays() > 0; ++i) {
      OverlayManager::script()->GetVisibleOverlayOfType<Overlay>()->Close();
      engine.RunSeconds(0.5f);
    }
  }
  // Draws from now on at `width` x `height` (the UI laid out for that screen).
  void DrawAt(int width, int height) {
    input.SetScreen(width, height, 96);
    uiOverlay.reset();
    render.reset();
    render = std::make_unique<eng::RenderSystem>(engine, eng::SoftwareDevice::Create(width, height, 2));
    uiOverlay = std::make_unique<eng::UiOverlay>(ui, *render);
    uiOverlay->SetSpriteLookup(UISpriteLookup(content.root()));
  }
  void Save(const std::string& name) {
    const std::filesystem::path out = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "transitions";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(render->device()->SavePng((out / (name + ".png")).string()));
  }
  eng::Color Pixel(eng::Vec2 uiPoint) {
    // UI points run up from the bottom; the device's rows run down from the top.
    return render->device()->ReadPixel(static_cast<int>(uiPoint.x),
                                       render->device()->height() - 1 - static_cast<int>(uiPoint.y));
  }
  static float Distance(eng::Color a, eng::Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
  }
};

// The cover layers of the scene's transition: the screen cover and the logo's.
struct Layers {
  TransitionCover* screen = nullptr;
  TransitionCover* logo = nullptr;
  TransitionWithAnimator* pop = nullptr;
};
Layers LayersOf(CameraShaderTransition& transition) {
  Layers layers;
  for (Transition* t : transition.gameObject().GetComponentsInChildren<Transition>(true)) {
    if (auto* pop = dynamic_cast<TransitionWithAnimator*>(t)) layers.pop = pop;
    auto* cover = dynamic_cast<TransitionCover*>(t);
    if (!cover) continue;
    (cover->gameObject().name == "Cover" ? layers.screen : layers.logo) = cover;
  }
  return layers;
}

// Play on the menu, frame by frame: the shutter and the cover layers close together over the
// world and the menu's own canvases, the game scene loads under them, starts covered and opens.
TEST_F(SceneTransitionScenario, PlayClosesTheCoverOverTheMenuAndTheGameSceneOpensFromCovered) {
  DrawAt(1280, 720);  // before the scene: its camera transition draws with the render system it meets
  OpenTheMenu();
  engine.RunFrames(2);
  auto* closing = eng::FindObjectOfType<CameraShaderTransition>();
  ASSERT_NE(closing, nullptr);
  Layers layers = LayersOf(*closing);
  ASSERT_TRUE(layers.screen && layers.logo && layers.pop);
  ASSERT_TRUE(layers.screen->GetLayer() && layers.logo->GetLayer());
  EXPECT_EQ(layers.screen->GetLayer()->Ratio(), 1) << "revealed while the menu is open";
  EXPECT_FALSE(layers.screen->IsVisible());
  eng::GameObject* play = Find("MenuUI/MainMenuPanel/PlayButton");
  ASSERT_NE(play, nullptr);
  const eng::Vec2 playAt = play->GetComponent<eng::RectTransform>()->worldRect().center();
  const eng::Color playOpen = Pixel(playAt);

  Click("MenuUI/MainMenuPanel/PlayButton");  // pressed, and three frames
  ASSERT_EQ(ActiveScene(), "Menu");
  // (The logo's pop is not asked here: builds with asserts also run its own show/hide test cycle.)
  EXPECT_TRUE(layers.screen->IsVisible() && layers.logo->IsVisible());
  // Closing: each frame both the shutter and the screen cover go further, until the load.
  float lastShutter = closing->ratio, lastCover = layers.screen->GetLayer()->Ratio();
  EXPECT_GT(lastShutter, 0);
  EXPECT_LT(lastCover, 1);
  bool savedHalfway = false, coveredPlay = false;
  int frames = 0;
  const eng::Ref<CameraShaderTransition> menuCover(closing);
  while (ActiveScene() == "Menu" && frames < 120) {
    engine.Frame();
    ++frames;
    if (!menuCover) break;
    EXPECT_GE(closing->ratio, lastShutter);
    EXPECT_LE(layers.screen->GetLayer()->Ratio(), lastCover);
    lastShutter = closing->ratio;
    lastCover = layers.screen->GetLayer()->Ratio();
    if (!savedHalfway && lastShutter >= 0.5f) {
      savedHalfway = true;
      Save("menu_closing");
    }
    if (lastCover <= 0.5f && Distance(Pixel(playAt), playOpen) > 0.3f) coveredPlay = true;
  }
  EXPECT_TRUE(savedHalfway);
  EXPECT_TRUE(coveredPlay) << "the menu's own canvas (drawn after the cameras) is covered too";
  const std::string game = ActiveScene();
  ASSERT_TRUE(game == "Island" || game == "Tutorial") << game;
  EXPECT_EQ(SceneLoader::LoadedSequence(), std::vector<std::string>{game});

  // Opening: the game scene's transition starts covered, its layers too, with the logo shown.
  engine.Frame();
  auto* opening = eng::FindObjectOfType<CameraShaderTransition>();
  ASSERT_NE(opening, nullptr);
  Layers open = LayersOf(*opening);
  ASSERT_TRUE(open.screen && open.logo);
  EXPECT_GT(opening->ratio, 0.8f);
  EXPECT_LT(open.screen->GetLayer()->Ratio(), 0.2f) << "the game's canvases start hidden";
  EXPECT_LT(open.logo->GetLayer()->Ratio(), 0.2f) << "the logo starts shown";
  Save("game_opening");
  const eng::Color coveredMiddle = Pixel({640, 600});
  EXPECT_LT(coveredMiddle.r + coveredMiddle.g + coveredMiddle.b, 0.4f) << "the cover's dark colour";
  float lastOpen = opening->ratio, lastReveal = open.screen->GetLayer()->Ratio();
  for (int i = 0; i < 120 && (opening->ratio > 0 || open.screen->GetLayer()->Ratio() < 1); ++i) {
    engine.Frame();
    EXPECT_LE(opening->ratio, lastOpen);
    EXPECT_GE(open.screen->GetLayer()->Ratio(), lastReveal);
    lastOpen = opening->ratio;
    lastReveal = open.screen->GetLayer()->Ratio();
  }
  EXPECT_EQ(opening->ratio, 0);
  EXPECT_EQ(open.screen->GetLayer()->Ratio(), 1) << "the game's screen is uncovered";
  EXPECT_EQ(open.logo->GetLayer()->Ratio(), 1) << "and the logo gone";
  engine.RunFrames(2);
  Save("game_open");
}

// The coin counter's icon comes from the coins' graphics, whose icon is a picture of vector shapes
// (a ring): the image draws the ring in the coins' icon colour, not a plain rectangle.
TEST_F(SceneTransitionScenario, AnImageShowsAVectorPictureSpriteAsThePicture) {
  OpenTheMenu();
  DrawAt(1280, 720);
  auto* graphics = content.Load<CountedObjectGraphics>("data/economy/graphics/coins.json");
  ASSERT_NE(graphics, nullptr);
  ASSERT_TRUE(graphics->icon40.ends_with(".json"));
  ASSERT_NE(dynamic_cast<VectorSprite*>(Resources::LoadAsset(graphics->icon40)), nullptr) << "a picture";
  eng::GameObject* canvas = Find("MenuUI");
  ASSERT_NE(canvas, nullptr);
  eng::GameObject* counter = engine.CreateObject("CoinCounter");
  counter->transform().SetParent(&canvas->transform(), false);
  auto* rect = counter->AddComponent<eng::RectTransform>();
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetSizeDelta({120, 120});
  rect->SetAnchoredPosition({-420, -120});  // over the sea, clear of the menu's pieces
  eng::GameObject* label = engine.CreateObject("Amount");
  label->transform().SetParent(&counter->transform(), false);
  counter->SetActive(false);
  auto* icon = counter->AddComponent<eng::Image>();
  auto* updater = counter->AddComponent<CurrencyUIUpdater>();
  updater->currency = content.Load<Currency>("data/economy/coins.json");
  updater->textComponent.Reset(label->AddComponent<eng::Text>());
  updater->imageComponent.Reset(icon);
  counter->SetActive(true);
  engine.RunFrames(3);
  ASSERT_EQ(icon->sprite, graphics->icon40);
  rect->SetSizeDelta({120, 120});  // the picture has no pixel size: the rectangle stays as laid out
  engine.RunFrames(2);
  const eng::Rect shown = rect->worldRect();
  Save("vector_sprite_image");
  const eng::Color corner = Pixel({shown.x + 3, shown.y + 3});
  const eng::Color ring = Pixel({shown.x + shown.width * 0.1f, shown.center().y});
  EXPECT_GT(Distance(ring, corner), 0.3f) << "the ring differs from what lies outside it";
  EXPECT_LT(Distance(ring, graphics->iconColor), 0.15f) << "the ring in the coins' icon colour";
}

// The settings screen's language button shows the current language's flag, a picture of vector
// shapes on an image: the English flag's blue field with its white and red cross, not a rectangle.
TEST_F(SceneTransitionScenario, TheSettingsLanguageButtonShowsItsFlag) {
  DrawAt(1280, 720);
  OpenTheMenu();
  Click("MenuUI/MainMenuPanel/RightColumn/SettingsButton");
  engine.RunSeconds(0.8f);
  eng::GameObject* flag = Find("OverlaySettings(Clone)/Panel/Language/LanguageButton/Flag");
  ASSERT_NE(flag, nullptr);
  auto* image = flag->GetComponent<eng::Image>();
  ASSERT_NE(image, nullptr);
  const auto* shapes = flag->GetComponent<UIVectorImage>();
  const std::string shown = !image->sprite.empty() ? image->sprite : shapes && shapes->picture ? shapes->picture->path : "";
  ASSERT_EQ(shown, "sprites/FlagEnglish.json");
  engine.RunFrames(2);
  Save("settings_flag");
  const eng::Rect r = flag->GetComponent<eng::RectTransform>()->worldRect();
  const eng::Color field = Pixel({r.x + r.width * 0.1f, r.y + r.height * 0.275f});  // a blue triangle
  const eng::Color cross = Pixel(r.center());
  EXPECT_LT(Distance(field, {0x01 / 255.0f, 0x21 / 255.0f, 0x69 / 255.0f, 1}), 0.15f) << "the blue field";
  EXPECT_GT(Distance(cross, field), 0.5f) << "the cross over it";
}

// The main menu's pieces, on a wide screen and on a phone held upright: each wholly on screen and
// none over another. Each layout is saved.
TEST_F(SceneTransitionScenario, TheMainMenusPiecesAreOnScreenAndApartInLandscapeAndPortrait) {
  const struct {
    int width, height;
  } screens[] = {{1280, 720}, {1920, 1080}, {720, 1280}};
  const char* pieces[] = {"MenuUI/MainMenuPanel/Title",
                          "MenuUI/MainMenuPanel/XPBarSlot",
                          "MenuUI/MainMenuPanel/RightColumn/SettingsButton",
                          "MenuUI/MainMenuPanel/PlayButton",
                          "MenuTabs/TabBar",
                          "HelpButton/Button",
                          "MenuGiftButton/Button",
                          "MenuWallet/Wallet",
                          "MenuWorldProgress/Panel",
                          "LevelSelector/SelectorUI/Card"};
  auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.xMax() - 0.5f && b.x < a.xMax() - 0.5f && a.y < b.yMax() - 0.5f && b.y < a.yMax() - 0.5f;
  };
  OpenTheMenu();
  for (const auto& screen : screens) {
    const std::string name = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    SCOPED_TRACE(name);
    DrawAt(screen.width, screen.height);
    engine.RunFrames(3);
    std::vector<std::pair<std::string, eng::Rect>> rects;
    for (const char* path : pieces) {
      eng::GameObject* piece = Find(path);
      ASSERT_NE(piece, nullptr) << path;
      EXPECT_TRUE(piece->activeInHierarchy()) << path;
      auto* rect = piece->GetComponent<eng::RectTransform>();
      ASSERT_NE(rect, nullptr) << path;
      const eng::Rect r = rect->worldRect();
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= screen.width + 0.5f && r.yMax() <= screen.height + 0.5f)
          << path << " leaves the screen: " << r.x << ", " << r.y << " " << r.width << " x " << r.height;
      for (const auto& [other, o] : rects) EXPECT_FALSE(overlap(r, o)) << path << " overlaps " << other;
      rects.emplace_back(path, r);
    }
    Save("menu_layout-" + name);
  }
}

}  // namespace

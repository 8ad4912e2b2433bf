// The UI animations from content, headless on the virtual clock with a headless audio system: the
// confirmation screens fold their price and buttons away and stamp the purchase (with its two sounds
// and a gold glow) before they confirm; the tutorial's swipe lesson pops its circles with a click
// and flashes the arena's centre mark on every counted swipe; the belts ladder won to its last level
// turns gold with a banner; the score screen's backdrop fades in and out with its UI state, and its
// restart button starts to pulse a moment after the screen shows. Every look is saved under the
// build folder's screenshots/uianim/.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/Currency.h"
#include "game/economy/Product.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/ExecutionManager.h"
#include "game/framework/StateController.h"
#include "game/modes/GameRules.h"
#include "game/modes/tutorial/HowToPlaySteps.h"
#include "game/modes/tutorial/RulesHowToPlay.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/ui/animation/ColorSwatch.h"
#include "game/ui/animation/DimEffect.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/screens/OverlayBelts.h"
#include "game/ui/overlays/screens/OverlayConfirmPrice.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

using UIState = StateController::UIState;

struct UIAnimationsScenario : test::ContentSceneFixture {
  UIAnimationsScenario() : ContentSceneFixture("brumlo-uianim") {
    eng::SecurePrefs::Open(dir.Path());
    input.SetScreen(1280, 720, 96);
  }
  ~UIAnimationsScenario() override {
    eng::SceneManager::LoadSceneNow("Empty");  // sounds go before the audio
    eng::SecurePrefs::Close();
  }

  // The empty scene with what a menu or run scene holds for screens.
  void Room() {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Empty"));
    eng::GameObject* room = engine.CreateObject("Room");
    room->AddComponent<StateController>();
    room->AddComponent<ExecutionManager>();
    engine.CreateObject("Main Camera")->AddComponent<eng::Camera>()->backgroundColor =
        eng::Color(0.29f, 0.64f, 0.88f);
  }
  Overlay* Open(const std::string& path) {
    eng::GameObject* templ = content.LoadTemplate(path);
    Overlay* screen =
        templ ? OverlayManager::script()->CreateInstance(templ->GetComponent<Overlay>()) : nullptr;
    EXPECT_NE(screen, nullptr) << path;
    if (screen) OverlayManager::script()->AddOverlay(screen);
    return screen;
  }
  void Screenshot(const std::string& name) {
    engine.Frame();
    const auto folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "uianim";
    std::filesystem::create_directories(folder);
    const auto png = folder / (name + ".png");
    ExpectNoRawTerms();
    EXPECT_TRUE(render.device()->SavePng(png.string())) << png;
    std::printf("screenshot: %s\n", png.c_str());
  }
  // Runs `seconds` of frames, calling `each` after every frame.
  void Run(float seconds, const std::function<void()>& each) {
    const float end = eng::Time::time() + seconds;
    while (eng::Time::time() < end - 1e-4f) {
      engine.Frame();
      each();
    }
  }
  static eng::GameObject* Below(eng::GameObject& root, const std::string& path) {
    eng::Transform* at = root.transform().Find(path);
    EXPECT_NE(at, nullptr) << path;
    return at ? &at->gameObject() : nullptr;
  }

  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  eng::RenderSystem render{engine, eng::SoftwareDevice::Create(1280, 720, 1)};
  eng::UiOverlay overlay{ui, render};
  eng::AudioSystem audio{engine, eng::AudioOutputMode::Headless};
};

// A purchase goes through: the price and the buttons fold away one after another, a stamp turns
// and drops into place, the panel glows gold with a coin sound and a chime, and only when the clip
// ends does the screen confirm (once) and close.
TEST_F(UIAnimationsScenario, TheConfirmationScreensStampThePurchaseBeforeTheyConfirm) {
  const struct {
    const char* name;
    const char* path;
    std::vector<std::string> folded;
  } cases[] = {
      {"skin", "templates/ui/skins/OverlayConfirmPrice.json", {"Panel/Price", "Panel/Buy", "Panel/Video"}},
      {"generic", "templates/ui/screens/OverlayConfirm.json", {"Panel/Message", "Panel/Yes", "Panel/No"}},
  };
  auto* coins = content.Load<Currency>("data/economy/coins.json");
  ASSERT_NE(coins, nullptr);
  int confirms = 0;  // outlives every screen that reports to it
  const struct {
    const char* code;
    const char* product;  // a skin not bought yet
    int price;
  } languages[] = {{"en", "data/fighters/skins/ProductSkinCrimson.json", 1500},
                   {"zh-CN", "data/fighters/skins/ProductSkinMidnight.json", 3000}};
  for (const auto& [code, productPath, price] : languages) {
    auto* product = content.Load<Product>(productPath);
    ASSERT_NE(product, nullptr);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + code);
      localization.SetLanguageAndCode("", code, false);
      Room();
      coins->SetAmount(4000);
      eng::Ref<Overlay> screen(Open(c.path));
      ASSERT_TRUE(screen);
      auto* confirm = dynamic_cast<OverlayConfirm*>(screen.Get());
      ASSERT_NE(confirm, nullptr);
      auto* priced = dynamic_cast<OverlayConfirmPrice*>(confirm);
      if (priced) priced->SetProduct(product, true, "skin");
      confirms = 0;
      confirm->Confirm.Add([&] { ++confirms; });
      engine.RunSeconds(0.6f);  // opened
      eng::GameObject& root = screen->gameObject();
      eng::GameObject* stamp = Below(root, "Panel/Stamp");
      eng::GameObject* flash = Below(root, "Panel/PurchaseFlash");
      ASSERT_TRUE(stamp && flash);
      EXPECT_FALSE(stamp->activeSelf()) << "no stamp before the purchase";
      const std::vector<eng::SoundSource*> sounds = flash->GetComponents<eng::SoundSource>();
      ASSERT_EQ(sounds.size(), 2u);

      const std::string confirmButton = priced ? "Panel/Buy" : "Panel/Yes";
      eng::GameObject* button = Below(root, confirmButton);
      ASSERT_NE(button, nullptr);
      button->GetComponent<ButtonBase>()->Click();
      if (priced) {
        EXPECT_EQ(coins->Amount(), 4000 - price) << "paid once";
      }
      std::vector<bool> heard(sounds.size(), false);
      auto listen = [&] {
        for (size_t i = 0; i < sounds.size(); ++i)
          if (sounds[i]->isPlaying()) heard[i] = true;
      };
      Run(0.45f, listen);
      EXPECT_EQ(confirms, 0) << "the purchase clip is still playing";
      EXPECT_TRUE(stamp->activeSelf());
      EXPECT_NEAR(stamp->transform().localScale().x, 1.0f, 0.02f) << "dropped into place";
      EXPECT_NEAR(stamp->transform().localRotation(), -8.0f, 0.5f) << "turned back to its own tilt";
      for (const std::string& path : c.folded)
        EXPECT_FALSE(Below(root, path)->activeSelf()) << path << " folded away";
      EXPECT_GT(flash->GetComponent<eng::Image>()->color().a, 0.3f) << "the gold glow";
      Screenshot(std::string("purchase-") + c.name + "-" + localization.currentLanguageCode());
      Run(0.45f, listen);
      EXPECT_EQ(confirms, 0);
      EXPECT_EQ(heard, std::vector<bool>(sounds.size(), true)) << "the coin and the chime";
      engine.RunSeconds(0.3f);
      EXPECT_EQ(confirms, 1) << "confirmed once, when the clip ends";
      EXPECT_TRUE(!screen || !screen->IsOpen());
      engine.RunSeconds(0.5f);
    }
  }
}

// Every counted swipe of the lesson pops the three circles, clicks and flashes the arena's centre
// mark gold and back.
TEST_F(UIAnimationsScenario, TheSwipeLessonCountsEachSwipeWithAPopAClickAndAFlash) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Tutorial"));
  engine.RunSeconds(0.4f);
  auto* rules = dynamic_cast<RulesHowToPlay*>(GameRules::script());
  ASSERT_NE(rules, nullptr);
  ASSERT_NE(rules->CurrentStep(), nullptr);
  ASSERT_EQ(rules->CurrentStep()->gameObject().name, "StepSwipe");
  eng::GameObject* lesson = &rules->CurrentStep()->gameObject();

  Player* player = PlayerController::script()->GetPlayer();
  ASSERT_NE(player, nullptr);
  auto* mark = eng::GameObject::Find("Arena")
                   ->transform()
                   .Find("Center")
                   ->gameObject()
                   .GetComponent<eng::SpriteRenderer>();
  ASSERT_NE(mark, nullptr);
  auto* click = Below(*lesson, "UI")->GetComponent<eng::SoundSource>();
  ASSERT_NE(click, nullptr);
  eng::Transform& circle = Below(*lesson, "UI/Circle3")->transform();
  for (int swipe = 0; swipe < 2; ++swipe) {
    SCOPED_TRACE("swipe " + std::to_string(swipe + 1));
    EXPECT_EQ(mark->color, eng::Color::White());
    player->movement->Move();
    bool clicked = false;
    float biggest = 0;
    float gold = 0;  // how far blue has dropped towards the gold
    auto watch = [&] {
      clicked = clicked || click->isPlaying();
      biggest = std::max(biggest, circle.localScale().x);
      gold = std::max(gold, 1 - mark->color.b);
    };
    Run(0.15f, watch);
    if (swipe == 0) Screenshot("swipe-count-en");
    Run(0.15f, watch);
    EXPECT_TRUE(clicked);
    EXPECT_GT(biggest, 1.2f) << "the circles pop";
    EXPECT_GT(gold, 0.6f) << "the centre mark flashes gold";
    engine.RunSeconds(0.4f);
    EXPECT_NEAR(circle.localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(mark->color.b, 1.0f, 1e-3f) << "and back to its own colour";
  }
}

// The ladder's last level reached: when the screen opens, the panel turns gold and the banner pops
// in; below the last level neither happens.
TEST_F(UIAnimationsScenario, TheBeltsLadderWonToItsLastLevelTurnsGoldWithABanner) {
  auto* ladder = content.Load<RewardLadder>("data/progression/RewardLadder.json");
  ASSERT_NE(ladder, nullptr);
  ASSERT_GT(ladder->GetMaxIndex(), 0);
  const eng::Color gold = content.Load<ColorSwatch>("data/ui/swatches/LadderGold.json")->color;
  const struct {
    int index;
    bool won;
    const char* code;
  } cases[] = {{ladder->GetMaxIndex() - 1, false, "en"},
               {ladder->GetMaxIndex(), true, "en"},
               {ladder->GetMaxIndex(), true, "zh-CN"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("level index " + std::to_string(c.index) + " " + c.code);
    localization.SetLanguageAndCode("", c.code, false);
    Room();
    ladder->SetIndex(c.index);
    eng::Ref<Overlay> screen(Open("templates/ui/screens/OverlayBelts.json"));
    ASSERT_TRUE(screen);
    engine.RunSeconds(1.2f);
    eng::GameObject* panel = Below(screen->gameObject(), "Panel");
    eng::GameObject* banner = Below(screen->gameObject(), "Panel/FullLadder");
    ASSERT_TRUE(panel && banner);
    const bool isGold = panel->GetComponent<eng::Image>()->color() == gold;
    EXPECT_EQ(isGold, c.won);
    EXPECT_NEAR(banner->transform().localScale().x, c.won ? 1.0f : 0.0f, 1e-3f);
    if (c.won) Screenshot(std::string("belts-full-ladder-") + c.code);
    screen->Close();
    engine.RunFrames(2);
  }
}

// The backdrop of the score screen fades in to a third with the score state, out and off when the
// state goes, and comes back when the state returns during the fade-out. The restart button waits
// a moment after the screen shows before it starts to pulse.
TEST_F(UIAnimationsScenario, TheScoreBackdropFadesWithTheScoreState) {
  Room();
  eng::GameObject* templ = content.LoadTemplate("templates/ui/run/ScoreScreen.json");
  ASSERT_NE(templ, nullptr);
  eng::GameObject* screen = eng::Instantiate(*templ);
  engine.RunFrames(2);
  auto* dim = screen->GetComponentInChildren<DimEffect>(true);
  ASSERT_NE(dim, nullptr);
  eng::Image* image = dim->_image.Get();
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(image->isActiveAndEnabled()) << "no backdrop outside the state";
  StateController* states = StateController::script();
  states->ChangeState(UIState::SCORE, true, true);
  auto* restartPulse = screen->transform().Find("Panel/Restart")->gameObject().GetComponent<eng::Animation>();
  ASSERT_NE(restartPulse, nullptr);
  engine.RunSeconds(1.2f);
  EXPECT_FALSE(restartPulse->isPlaying()) << "the restart button waits";
  engine.RunSeconds(0.5f);
  EXPECT_TRUE(restartPulse->isPlaying()) << "and then pulses";
  Screenshot("score-backdrop-en");
  states->ChangeState(UIState::MAIN_MENU, true, true);
  engine.RunSeconds(0.6f);
  const struct {
    UIState state;
    float after;
    float alpha;
    bool enabled;
  } steps[] = {
      {UIState::SCORE, 0.6f, DimEffect::DIM_ALPHA, true},
      {UIState::MAIN_MENU, 0.25f, -1, true},  // half-way out
      {UIState::SCORE, 0.6f, DimEffect::DIM_ALPHA, true},
      {UIState::MAIN_MENU, 0.6f, 0, false},
  };
  float last = image->color().a;
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.state == UIState::SCORE ? "score" : "menu") + " for " +
                 std::to_string(s.after) + " s");
    states->ChangeState(s.state, true, true);
    engine.RunSeconds(s.after);
    if (s.alpha >= 0) {
      EXPECT_NEAR(image->color().a, s.alpha, 0.01f);
    } else {
      EXPECT_GT(image->color().a, 0.02f);
      EXPECT_LT(image->color().a, last);
    }
    EXPECT_EQ(image->enabled(), s.enabled);
    last = image->color().a;
  }
}

}  // namespace

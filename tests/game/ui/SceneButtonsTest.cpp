/*
 * Clicks the skip and restart buttons in a running engine and checks what follows: the analytics
 * event, the scene load and the arrow's turn. The start button is never clicked, only put through
 * its content check. The fixture registers an empty scene, and Loader gives a button's object the
 * means to open it, so a click's effect can be read through Loaded. Button objects that load stay
 * inactive until their fields are set. The load record and the transition flag are static and
 * outlive a test's objects, so SetUp resets both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/framework/GameBlockingLogic.h"
#include "game/framework/SceneLoader.h"
#include "game/online/AnalyticsManager.h"
#include "game/ui/buttons/scene/ButtonRestartLevel.h"
#include "game/ui/buttons/scene/ButtonSkipTutorial.h"
#include "game/ui/buttons/scene/ButtonStartGame.h"
#include "game/ui/menu/IntroData.h"
#include "game/world/camera/CameraShaderTransition.h"
#include "game/support/EconomyFixture.h"

namespace {

// A bare scene "Next"; each loader opens it alongside the test's objects, so a load shows at once.
struct SceneButtonsTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    SceneLoader::LoadedSequence().clear();
    CameraShaderTransition::DO_IN_TRANSITION = false;
    eng::SceneManager::RegisterScene("Next", [](eng::Scene&) {});
  }
  void TearDown() override {
    SceneLoader::LoadedSequence().clear();
    EconomyFixture::TearDown();
  }
  // The function is None so that nothing loads until a button asks; the blocked restart relies on
  // that.
  SceneLoader* Loader(eng::GameObject* go) {
    auto* loader = go->AddComponent<SceneLoader>();
    loader->_level.name = "Next";
    loader->_mode = eng::LoadSceneMode::Additive;
    loader->_function = SceneLoader::Function::None;
    return loader;
  }
  // Not a plain query: it runs a frame first, so a load asked for by the click can take effect.
  bool Loaded() {
    engine.Frame();
    return SceneLoader::IsSceneLoaded("Next");
  }
};

TEST_F(SceneButtonsTest, SkippingTheTutorialRecordsTheSkipLoadsAndLeavesTheIntroUnseen) {
  IntroData& intro = Asset<IntroData>("IntroSwipe");
  intro.id = "intro_swipe";
  eng::GameObject* go = engine.CreateObject("Skip");
  go->SetActive(false);
  Loader(go);
  auto* skip = go->AddComponent<ButtonSkipTutorial>();
  // The loader is not handed over here, unlike in the restart test; the button has to find the one
  // on its own object.
  skip->_introData = &intro;
  go->SetActive(true);
  engine.Frame();
  skip->Click();
  ASSERT_NE(AnalyticsManager::script(), nullptr);
  EXPECT_EQ(AnalyticsManager::script()->LastEventName(), "tutorial:intro_swipe:skipped");
  EXPECT_FALSE(AnalyticsManager::script()->LastEventValue().has_value());
  EXPECT_TRUE(Loaded());
  EXPECT_FALSE(intro.HasSeen()) << "the next start still leads to the tutorial";
  // The tracking id keeps its placeholders. They are filled in when the event is sent, with the
  // intro's id and the word skipped.
  EXPECT_EQ(skip->GetTrackingId(), std::vector<std::string>{"tutorial:[TUTORIAL_NAME]:[SUCCESS]"});
}

TEST_F(SceneButtonsTest, RestartTurnsItsArrowOnceRoundAndIsRefusedWhileTheGameIsBlocked) {
  eng::GameObject* go = engine.CreateObject("Restart");
  go->SetActive(false);
  auto* restart = go->AddComponent<ButtonRestartLevel>();
  restart->_loader.Reset(Loader(go));
  eng::GameObject* arrow = engine.CreateObject("Arrow");
  // Starting at 30 rather than 0 shows that the turn is added to the arrow's own angle.
  arrow->transform().SetLocalRotation(30);
  restart->retryArrow.Reset(arrow);
  auto* blocking = engine.CreateObject("Blocking")->AddComponent<GameBlockingLogic>();
  go->SetActive(true);
  engine.Frame();

  blocking->Block();
  restart->Click();
  EXPECT_FALSE(Loaded()) << "blocked: nothing loads";
  EXPECT_FLOAT_EQ(arrow->transform().localRotation(), 30);

  blocking->UnBlock();
  restart->Click();
  // Out-quint follows 1 - (1 - t)^5, which passes half at t of about 0.13, so the arrow is beyond
  // 180 degrees early on.
  engine.RunSeconds(0.2f);
  const float early = arrow->transform().localRotation();
  EXPECT_LT(early, 30 - 180) << "out-quint: most of the turn comes first, and clockwise";
  engine.RunSeconds(1);
  // The angle is not wrapped: a whole turn reads -330, which tells it apart from no turn at all.
  EXPECT_NEAR(arrow->transform().localRotation(), 30 - 360, 0.01f);
  EXPECT_TRUE(SceneLoader::IsSceneLoaded("Next"));

  // A second click first completes the running turn, so the arrow always ends a whole turn on.
  restart->Click();
  engine.RunSeconds(0.05f);
  restart->Click();
  engine.RunSeconds(1.2f);
  // Three accepted clicks make three turns, 30 - 1080 = -1050. Starting the last turn from a
  // half-finished one would end short of that.
  EXPECT_NEAR(arrow->transform().localRotation(), 30 - 3 * 360, 0.01f);
}

// The content check refuses a start button's intros list that could never send anyone to a tutorial.
struct FieldsReported : eng::ContentIssues {
  void Report(const std::string& field, const std::string&) override { fields.push_back(field); }
  eng::ContentDatabase& database() override { std::abort(); }
  std::vector<std::string> fields;
};

TEST_F(SceneButtonsTest, TheContentCheckRefusesIntrosNoPlayerCanReach) {
  ControlType& swipe = Asset<ControlType>("Swipe");
  IntroData& taught = Asset<IntroData>("IntroSwipe");
  taught._targetControls = &swipe;
  IntroData& untaught = Asset<IntroData>("IntroNone");
  GameSettings& settings = Asset<GameSettings>("Settings");
  // An intro needs target controls of its own, so an empty entry or one without them is reported
  // by its index. A list with entries also needs the button's own target or the settings, either
  // being enough; with neither, the settings field is reported. An empty list needs nothing.
  const struct {
    std::vector<IntroData*> introes;
    ControlType* target;
    GameSettings* settings;
    std::vector<std::string> fields;
  } cases[] = {
      {{&taught}, nullptr, &settings, {}},
      {{&taught}, &swipe, nullptr, {}},
      {{}, nullptr, nullptr, {}},
      {{&untaught}, nullptr, &settings, {"_introes/0"}},
      {{&taught, nullptr}, nullptr, &settings, {"_introes/1"}},
      {{&taught}, nullptr, nullptr, {"_settings"}},
  };
  for (const auto& c : cases) {
    auto* button = engine.CreateObject("Play")->AddComponent<ButtonStartGame>();
    button->_introes = c.introes;
    button->_targetControls = c.target;
    button->_settings = c.settings;
    FieldsReported issues;
    button->ValidateContent(issues);
    EXPECT_EQ(issues.fields, c.fields) << c.introes.size() << " intros";
  }
}

}  // namespace

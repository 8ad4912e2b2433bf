// The interludes' timing and the single-player end-of-game reactions that hold state: the letter
// word of TextBreaker, the camera's end-of-run zoom restored exactly, the score-screen object that
// hides after a new best, and the freeze of a celebrated game over.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/framework/StateController.h"
#include "game/framework/pause/PauseManager.h"
#include "game/modes/RulesSinglePlayerWithHighscore.h"
#include "game/modes/breakers/TextBreaker.h"
#include "game/modes/endgame/EndGameZoomSinglePlayer.h"
#include "game/modes/endgame/HideIfHighscore.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DMoverStandard.h"
#include "game/world/camera/Camera2DOffset.h"
#include "game/world/camera/Camera2DTargetsBrumlo.h"

namespace {

using S = StateController::UIState;

struct TextBreakerTest : ::testing::Test {
  TextBreaker* Make(int letters) {
    eng::GameObject* go = engine.CreateObject("Word");
    // Kept inactive until the letters and the Done handler are in place, so the component does not
    // wake up with empty fields.
    go->SetActive(false);
    eng::GameObject* word = engine.CreateObject("Letters");
    // Letters are told apart by child index, so the order of creation is the order in the word.
    for (int i = 0; i < letters; ++i) engine.CreateObject("L" + std::to_string(i))->transform().SetParent(&word->transform());
    auto* breaker = go->AddComponent<TextBreaker>();
    breaker->_letters.Reset(word);
    breaker->Done.Add([this] { ++done; });
    go->SetActive(true);
    engine.Frame();
    return breaker;
  }
  eng::Engine engine;
  int done = 0;
};

TEST_F(TextBreakerTest, LettersComeOneAfterAnotherAndTheWordEndsAfterItsTimes) {
  TextBreaker* breaker = Make(5);
  // Index 3 is the fourth letter. Its start at 0.3 s fits a delay of 0.1 s for each letter before
  // it.
  eng::Transform* third = breaker->_letters->transform().GetChild(3);
  breaker->PlayAnimation();
  EXPECT_TRUE(breaker->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(third->localScale().x, 0);
  EXPECT_FLOAT_EQ(third->localRotation(), 60);
  engine.RunSeconds(0.28f);
  EXPECT_FLOAT_EQ(third->localScale().x, 0) << "letter 3 starts at 0.3 s";
  // Now at 0.58 s, 0.28 s into the letter's entrance: past half size but not yet checked for full
  // size.
  engine.RunSeconds(0.3f);
  EXPECT_GT(third->localScale().x, 0.5f);
  engine.RunSeconds(0.5f);  // 1.08 s
  EXPECT_NEAR(third->localScale().x, 1, 1e-3f);
  EXPECT_NEAR(third->localRotation(), 0, 1e-3f);
  engine.RunSeconds(0.55f);  // 1.63 s: going since 1.3 s
  EXPECT_LT(third->localScale().x, 0.8f);
  EXPECT_EQ(done, 0);
  // The five-letter word ends between 1.63 s and 1.93 s.
  engine.RunSeconds(0.3f);  // 1.93 s
  EXPECT_EQ(done, 1);
}

TEST_F(TextBreakerTest, AWordWithoutLettersStillEnds) {
  TextBreaker* breaker = Make(0);
  breaker->PlayAnimation();
  // With no letters there is no last animation to wait for, yet Done comes between 1.85 s and 1.95
  // s, so the end must hang on time and not on a letter finishing.
  engine.RunSeconds(1.85f);
  EXPECT_EQ(done, 0);
  engine.RunSeconds(0.1f);
  EXPECT_EQ(done, 1);
}

TEST(EndGameZoomSinglePlayerTest, EachHidePutsBackExactlyWhatItsShowChanged) {
  eng::Engine engine;
  engine.CreateObject("States")->AddComponent<StateController>();
  eng::GameObject* cam = engine.CreateObject("Main Camera");
  cam->AddComponent<eng::Camera>();
  auto* targets = cam->AddComponent<Camera2DTargetsBrumlo>();
  auto* mover = cam->AddComponent<Camera2DMoverStandard>();
  auto* offset = cam->AddComponent<Camera2DOffset>();
  cam->AddComponent<Camera2D>()->targets = targets;
  // Uneven values, so that a restore by calculation, such as dividing by 0.7 again, risks a
  // rounding difference that the exact comparisons below would catch.
  mover->speedX = 3.3f;
  mover->speedY = 7.1f;
  offset->offset = {-1.3f, 0.25f};
  auto* zoom = engine.CreateObject("Zoom")->AddComponent<EndGameZoomSinglePlayer>();
  zoom->states = {S::SCORE};
  engine.Frame();
  // The second round shows that the first left nothing behind: a speed not put back would be
  // scaled twice, to 3.3 x 0.49 instead of 3.3 x 0.7.
  for (int round = 0; round < 2; ++round) {
    StateController::script()->ChangeState(S::SCORE, true, true);
    engine.Frame();
    EXPECT_FLOAT_EQ(offset->offset.x, 4.5f);
    EXPECT_FLOAT_EQ(mover->speedX, 3.3f * 0.7f);
    StateController::script()->ChangeState(S::IN_GAME, true, true);
    engine.Frame();
    // Compared with EXPECT_EQ on purpose, unlike the values during the show: the old numbers must
    // return bit for bit.
    EXPECT_EQ(offset->offset.x, -1.3f) << "round " << round;
    EXPECT_EQ(offset->offset.y, 0.25f);
    EXPECT_EQ(mover->speedX, 3.3f) << "round " << round;
    EXPECT_EQ(mover->speedY, 7.1f) << "round " << round;
  }
}

TEST(HideIfHighscoreTest, AScoreScreenAfterANewBestHidesTheObject) {
  for (bool newBest : {false, true}) {
    // A new engine for each pass, so that neither the state nor the hidden object of one pass
    // reaches the next.
    eng::Engine engine;
    engine.CreateObject("States")->AddComponent<StateController>();
    auto* rules = engine.CreateObject("Rules")->AddComponent<RulesSinglePlayerWithHighscore>();
    // Set directly, so no run has to be played to earn the best score.
    rules->isNewHighscore = newBest;
    eng::GameObject* go = engine.CreateObject("NotABest");
    auto* hide = go->AddComponent<HideIfHighscore>();
    hide->states = {S::SCORE};
    hide->_rules.Reset(rules);
    // Lets the components start before the state changes, so the change reaches an object that is
    // already listening.
    engine.Frame();
    StateController::script()->ChangeState(S::SCORE, true, true);
    engine.Frame();
    EXPECT_EQ(go->activeSelf(), !newBest);
  }
}

}  // namespace

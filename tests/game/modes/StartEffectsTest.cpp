/*
 * Plays the effects that greet the start of a game and checks them at chosen moments on the
 * engine's clock. TextBreaker shows a word letter by letter, holds it, shrinks it away and raises
 * Done. StartLogo and StartSound follow GameRules and react when DispatchStartGame is called. A
 * word that does not play on awake needs one frame after it is built before it is hidden and can
 * be played.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "game/modes/GameRules.h"
#include "game/modes/StartLogo.h"
#include "game/modes/StartSound.h"
#include "game/modes/breakers/TextBreaker.h"
#include "game/sound/RandomSound.h"
#include "support/TempDir.h"

namespace {

struct StartEffectsTest : ::testing::Test {
  // Members are built before this body runs and destroyed after the destructor's, so the store is
  // opened and closed while its temporary directory exists.
  StartEffectsTest() { eng::Prefs::Open(dir.Path()); }
  ~StartEffectsTest() override { eng::Prefs::Close(); }

  // A breaker whose word has `n` letters, each a UI text at rest (scale 1, angle 10).
  TextBreaker* Word(int n) {
    eng::GameObject* go = engine.CreateObject("Word");
    go->SetActive(false);
    auto* breaker = go->AddComponent<TextBreaker>();
    eng::GameObject* letters = engine.CreateObject("Letters");
    letters->transform().SetParent(&go->transform());
    for (int i = 0; i < n; ++i) {
      eng::GameObject* letter = engine.CreateObject("L" + std::to_string(i));
      letter->AddComponent<eng::Text>();
      letter->transform().SetParent(&letters->transform());
      // A resting angle other than 0 lets a test tell a return to rest from a reset to zero.
      letter->transform().SetLocalRotation(10);
    }
    breaker->_letters.Reset(letters);
    go->SetActive(true);
    return breaker;
  }
  static eng::GameObject& Letter(TextBreaker* b, int i) {
    return b->_letters->transform().GetChild(i)->gameObject();
  }

  test::TempDir dir{"brumlo-start-effects"};
  eng::Engine engine;
  eng::LogCapture log;
};

TEST_F(StartEffectsTest, LettersPopInOneAfterAnotherStayAndShrinkAwayThenDoneFollows) {
  TextBreaker* word = Word(5);
  int done = 0;
  word->Done.Add([&] { ++done; });
  engine.Frame();
  EXPECT_FALSE(word->gameObject().activeSelf()) << "hidden until played";

  const float t0 = eng::Time::time();
  word->PlayAnimation();
  EXPECT_TRUE(word->gameObject().activeSelf());
  eng::GameObject& third = Letter(word, 3);  // starts 0.5 / 5 * 3 = 0.3 s in
  EXPECT_EQ(third.transform().localScale().x, 0);
  // The letter starts 60 degrees off its resting angle of 10.
  EXPECT_FLOAT_EQ(third.transform().localRotation(), 70);
  EXPECT_EQ(third.GetComponent<eng::Text>()->color().a, 0);
  engine.RunSeconds(0.28f);
  EXPECT_EQ(third.transform().localScale().x, 0) << "not yet";
  EXPECT_GT(Letter(word, 0).transform().localScale().x, 0.5f);
  engine.RunSeconds(0.48f);  // 0.76 s: in, and resting
  EXPECT_NEAR(third.transform().localScale().x, 1, 1e-3);
  EXPECT_NEAR(third.transform().localRotation(), 10, 1e-3);
  EXPECT_NEAR(third.GetComponent<eng::Text>()->color().a, 1, 1e-3);
  engine.RunSeconds(0.5f);  // 1.26 s: still there
  EXPECT_NEAR(third.transform().localScale().x, 1, 1e-3);
  EXPECT_EQ(done, 0);
  engine.RunSeconds(0.6f);  // 1.86 s: gone, letter 3 since 1.3 + 0.4 s
  EXPECT_NEAR(third.transform().localScale().x, 0, 1e-3);
  EXPECT_EQ(done, 0);
  engine.RunSeconds(0.1f);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(eng::Time::time() - t0, 1.96f, 0.05f);
}

TEST_F(StartEffectsTest, AWordWithoutLettersStillEndsAndPlayOnAwakePlaysAtOnce) {
  TextBreaker* bare = Word(0);
  bare->_letters.Reset(nullptr);
  // Word has already activated the object, so the flag works here because it is read during the
  // first frame and not on activation.
  bare->playOnAwake = true;
  int done = 0;
  bare->Done.Add([&] { ++done; });
  engine.Frame();
  EXPECT_TRUE(bare->gameObject().activeSelf());
  // The end comes between 1.85 and 1.95 s after that frame, much as with five letters, so a word
  // without letters keeps its running time.
  engine.RunSeconds(1.85f);
  EXPECT_EQ(done, 0);
  engine.RunSeconds(0.1f);
  EXPECT_EQ(done, 1);
}

TEST_F(StartEffectsTest, TheLogoAndTheSoundGreetEachStartOfTheGameAndStopWhenDestroyed) {
  auto* rules = engine.CreateObject("Rules")->AddComponent<GameRules>();
  TextBreaker* word = Word(2);
  eng::GameObject* effects = engine.CreateObject("Effects");
  effects->SetActive(false);
  auto* logo = effects->AddComponent<StartLogo>();
  logo->rules.Reset(rules);
  logo->_textBreaker.Reset(word);
  eng::GameObject* speaker = engine.CreateObject("Speaker");
  auto* source = speaker->AddComponent<eng::SoundSource>();
  auto* random = speaker->AddComponent<RandomSound>();
  random->_sounds.emplace_back(source);
  auto* sound = effects->AddComponent<StartSound>();
  sound->rules.Reset(rules);
  sound->_startSound.Reset(random);
  auto* unset = effects->AddComponent<StartSound>();  // no sound, no rules: nothing happens, no fault
  (void)unset;
  effects->SetActive(true);
  // This frame hides the word, so its later appearance has to come from the logo.
  engine.Frame();
  EXPECT_FALSE(word->gameObject().activeSelf());

  rules->DispatchStartGame();
  EXPECT_TRUE(word->gameObject().activeSelf());
  EXPECT_EQ(random->_plays, 1);

  // The sound and the word sit on other objects and outlive the effects, so the play count can
  // still be read after the second start.
  eng::DestroyImmediate(effects);
  rules->DispatchStartGame();
  EXPECT_EQ(random->_plays, 1) << "a destroyed effect no longer follows the rules";
}

}  // namespace

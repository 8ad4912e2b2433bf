// The boss introduction's pieces on bare objects: the boss's line follows the player's history with
// the boss and the language, and the end of the introduction resumes the paused layers, ends its
// breaker once and removes it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/framework/pause/PauseControls.h"
#include "game/framework/pause/PauseManager.h"
#include "game/modes/Stat.h"
#include "game/modes/breakers/BossIntro.h"
#include "game/modes/breakers/BossIntroSpeechBubble.h"
#include "game/modes/breakers/BossIntroTexts.h"
#include "game/modes/Breaker.h"

namespace {

TEST(BossIntroSpeechBubbleTest, AFirstMeetingAndALaterOneSayDifferentLinesInThePlayersLanguage) {
  eng::Engine engine;
  // The bubble is not given this object: creating it and loading a table is enough for the bubble
  // to find its terms.
  eng::Localization texts;
  texts.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "en", "terms": [
      {"term": "Boss/New1", "text": "Who are you?"}, {"term": "Boss/New2", "text": "A newcomer!"},
      {"term": "Boss/Again", "text": "You again!"}]}})",
                  "test");
  BossIntroTexts lines;
  lines.introTextsFirstTime = {"Boss/New1", "Boss/New2"};
  lines.introTextsHaveSeen = {"Boss/Again"};
  Stat deaths;
  // A value of 0.5 still gets the first-meeting lines and 1 gets the later one, so a fraction of a
  // death does not count as having met the boss.
  struct Case {
    float deaths;
    std::set<std::string> allowed;
  } cases[] = {{0, {"Who are you?", "A newcomer!"}}, {0.5f, {"Who are you?", "A newcomer!"}},
               {1, {"You again!"}}, {7, {"You again!"}}};
  for (const Case& c : cases) {
    deaths.SetAmount(c.deaths);
    std::set<std::string> seen;
    // One bubble shows one line, so it takes many fresh ones to see both. If the two lines are
    // equally likely, 24 draws miss one of them about once in eight million runs.
    for (int i = 0; i < 24; ++i) {
      eng::GameObject* go = engine.CreateObject("Bubble");
      auto* bubble = go->AddComponent<BossIntroSpeechBubble>();
      bubble->speechBubbleText = go->AddComponent<eng::Text>();
      bubble->bossIntroText = &lines;
      bubble->bossDeaths = &deaths;
      // The bubble's fields are filled after AddComponent, so the line can only be chosen from
      // them once a frame runs.
      engine.Frame();
      seen.insert(bubble->speechBubbleText->text());
      eng::DestroyImmediate(go);
    }
    // Comparing whole sets checks both directions: no line from the other list appears, and each
    // allowed line turns up.
    EXPECT_EQ(seen, c.allowed) << "deaths " << c.deaths;
  }
}

TEST(BossIntroSpeechBubbleTest, ALineWithoutTranslationOrNoLinesAtAllShowTheMark) {
  eng::Engine engine;
  eng::Localization texts;
  eng::LogCapture log;
  BossIntroTexts lines;
  lines.introTextsFirstTime = {"Boss/Untranslated"};
  // The first pass has a term but no table loaded, the second has no asset at all. Both leave
  // bossDeaths unset, and the first-meeting list is still the one consulted, as the logged term
  // shows.
  for (BossIntroTexts* asset : {&lines, static_cast<BossIntroTexts*>(nullptr)}) {
    eng::GameObject* go = engine.CreateObject("Bubble");
    auto* bubble = go->AddComponent<BossIntroSpeechBubble>();
    bubble->speechBubbleText = go->AddComponent<eng::Text>();
    bubble->bossIntroText = asset;
    engine.Frame();
    EXPECT_EQ(bubble->speechBubbleText->text(), "TRANSLATE");
  }
  EXPECT_TRUE(log.ContainsPart("Boss/Untranslated"));
  BossIntroTexts empty;
  // Empty lists give an empty string for either argument instead of an index into nothing.
  EXPECT_EQ(empty.GetIntroText(0), "");
  EXPECT_EQ(empty.GetIntroText(3), "");
}

TEST(BossIntroTest, ItsEndResumesTheGameEndsItsBreakerOnceAndRemovesIt) {
  eng::Engine engine;
  PauseLayer game;
  auto* pause = engine.CreateObject("Pause")->AddComponent<PauseManager>();
  pause->SetDefaultLayer(&game);
  pause->allLayers = {&game};
  eng::GameObject* root = engine.CreateObject("Intro");
  auto* breaker = root->AddComponent<Breaker>();
  int done = 0;
  breaker->Done.Add([&] { ++done; });
  eng::GameObject* stage = engine.CreateObject("Stage");
  // The introduction sits below the breaker's object, so destroying that root takes the stage, its
  // controls and the intro with it.
  stage->transform().SetParent(&root->transform());
  auto* controls = stage->AddComponent<PauseControls>();
  controls->layers = {&game};
  auto* intro = stage->AddComponent<BossIntro>();
  intro->breaker = breaker;
  intro->pauseControls = controls;
  engine.Frame();
  controls->Pause();
  // Without this the later check that the layer runs again would pass even if nothing had been
  // paused.
  ASSERT_TRUE(pause->IsPaused(&game));
  intro->PlayBossIntro();  // no animations set: nothing to play, nothing breaks
  intro->PlayLineEffect();
  // The raw pointers dangle once the root is destroyed; a Ref can still be tested then and turns
  // false.
  const eng::Ref<eng::GameObject> rootRef(root);
  intro->AnimationDone();
  engine.Frame();
  EXPECT_FALSE(pause->IsPaused(&game));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(rootRef) << "the introduction goes with its breaker";
}

}  // namespace

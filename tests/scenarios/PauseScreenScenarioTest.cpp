// The island run's pause from content, headless on the virtual clock: the HUD's pause button holds
// every layer behind the pause screen (its emblem pulsing), resume plays the fight on from where it
// stood, and the menu button leaves for the menu. The enemies' animation machines are held with the
// fight, so a charge begun before a paused interlude (the pause screen, the boss introduction, the
// rules' short pause) neither lands nor moves anyone while it lasts, and the player survives it.
// Pictures are saved under the build folder's screenshots/soundctl/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/IslandSceneFixture.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "game/framework/StateController.h"
#include "game/framework/StateControllerForAnimation.h"
#include "game/framework/pause/PauseButton.h"
#include "game/framework/pause/PauseManager.h"
#include "game/framework/pause/PauseableAnimator.h"

namespace {

using S = StateController::UIState;

// Each test loads its run with StartRun first, since the helpers below read the PauseManager,
// player and enemies of the scene then loaded.
struct PauseScreenScenario : IslandSceneFixture {
  PauseScreenScenario() : IslandSceneFixture("soundctl") {}

  // Waits out the opening boss introduction, which holds the fight itself, so that a pause seen
  // later comes from the test. The result may be null, so callers assert it before use.
  RulesIsland* StartRun() {
    RulesIsland* rules = LoadIsland();
    WaitForBossIntro();
    engine.RunSeconds(0.5f);
    return rules;
  }
  static bool AllLayersPaused() {
    PauseManager* pause = PauseManager::script();
    for (PauseLayer* layer : pause->allLayers)
      if (!pause->IsPaused(layer)) return false;
    // With no layers the loop finds nothing unpaused, so an empty list is reported as not paused
    // and cannot pass the check by default.
    return !pause->allLayers.empty();
  }
  // Stricter than negating AllLayersPaused: after a resume, a single layer left held is enough to
  // make this true.
  static bool AnyLayerPaused() {
    PauseManager* pause = PauseManager::script();
    for (PauseLayer* layer : pause->allLayers)
      if (pause->IsPaused(layer)) return true;
    return false;
  }
  // Null when the enemy's own object has no Animator, so callers filter such enemies out before
  // they dereference the result.
  static eng::Animator* MachineOf(AITemplate& enemy) { return enemy.gameObject().GetComponent<eng::Animator>(); }

  // The live segment's first enemy with a held animation machine, set next to the player and
  // played on until its charge has begun and not yet struck (the clip's push comes at 0.9 s).
  AITemplate* AChargingEnemy() {
    // Tries the living enemies one after another for up to 600 frames each and returns null if
    // there is no player or none of them charges in time. An enemy that did not charge stays where
    // it was put.
    Player* player = ThePlayer();
    if (!player) return nullptr;
    for (AITemplate* enemy : eng::FindObjectsOfType<AITemplate>()) {
      if (enemy->HasDied() || !enemy->gameObject().GetComponent<PauseableAnimator>() || !MachineOf(*enemy)) continue;
      // 2.2 units to the player's right. The body and the transform are both set, so neither still
      // holds the old place when the next frame runs.
      const eng::Vec2 at = player->transform().position2() + eng::Vec2{2.2f, 0};
      enemy->thisRigidbody->SetPosition(at);
      enemy->transform().SetPosition(eng::Vec3{at.x, at.y, 0});
      for (int i = 0; i < 600; ++i) {
        engine.Frame();
        const eng::AnimatorStateInfo state = MachineOf(*enemy)->currentStateInfo();
        // Normalized time multiplied by the clip length gives seconds: 0.2 of a 1.5 s clip is 0.3
        // s, inside the window. Stopping below 0.5 s leaves at least 0.4 s before the push.
        if (state.IsName("Charge") && state.normalizedTime * state.length > 0.2f &&
            state.normalizedTime * state.length < 0.5f)
          return enemy;
      }
    }
    return nullptr;
  }
};

TEST_F(PauseScreenScenario, ThePauseButtonHoldsTheRunBehindThePauseScreenAndResumePlaysOn) {
  ASSERT_NE(StartRun(), nullptr);
  StateController* states = StateController::script();
  ASSERT_NE(states, nullptr);
  EXPECT_TRUE(states->IsState({S::IN_GAME}));
  ASSERT_TRUE(ActiveAt("PauseScreen", "PauseButton")) << "the HUD shows the pause button in play";
  EXPECT_FALSE(ActiveAt("PauseScreen", "Panel"));
  Shoot("hud_pause_button");

  Player* player = ThePlayer();
  ASSERT_NE(player, nullptr);
  // Dead enemies and those without a machine are left out because every entry is dereferenced
  // below; the assertion after the loop keeps the per-enemy checks from passing on an empty list.
  std::vector<AITemplate*> enemies;
  for (AITemplate* enemy : eng::FindObjectsOfType<AITemplate>())
    if (!enemy->HasDied() && MachineOf(*enemy)) enemies.push_back(enemy);
  ASSERT_FALSE(enemies.empty());
  // A player at rest would pass the check for standing still even if the pause did nothing, and
  // the slide after the resume needs this velocity too.
  player->thisRigidbody->SetVelocity({3, 0});
  engine.Frame();

  Click("PauseScreen/PauseButton");
  EXPECT_TRUE(states->IsState({S::PAUSE}));
  EXPECT_FALSE(states->IsState({S::IN_GAME}));
  EXPECT_TRUE(PauseManager::script()->IsAllPaused());
  EXPECT_TRUE(AllLayersPaused());
  eng::GameObject* emblem = Find("PauseScreen/Panel/Card/Emblem");
  ASSERT_NE(emblem, nullptr);
  ASSERT_NE(emblem->GetComponent<eng::Animation>(), nullptr);
  EXPECT_TRUE(emblem->GetComponent<eng::Animation>()->isPlaying()) << "the emblem pulses while paused";

  // Recorded after the click with no frame in between, so any movement from the moment of the
  // pause counts. Both vectors run parallel to enemies and are compared by index.
  const eng::Vec2 playerAt = player->transform().position2();
  std::vector<eng::Vec2> enemiesAt;
  std::vector<float> clipTimes;
  for (AITemplate* enemy : enemies) {
    enemiesAt.push_back(enemy->transform().position2());
    clipTimes.push_back(MachineOf(*enemy)->currentStateInfo().normalizedTime);
  }
  engine.RunSeconds(4);
  EXPECT_TRUE(ActiveAt("PauseScreen", "Panel"));
  EXPECT_FALSE(ActiveAt("PauseScreen", "PauseButton")) << "the pause button goes with the play";
  EXPECT_FALSE(player->HasDied());
  EXPECT_LT(eng::Vec2::Distance(player->transform().position2(), playerAt), 0.001f);
  for (size_t i = 0; i < enemies.size(); ++i) {
    EXPECT_LT(eng::Vec2::Distance(enemies[i]->transform().position2(), enemiesAt[i]), 0.001f);
    // The hold shows in two ways: the machine's speed is zero, and its clip time has not moved in
    // four seconds.
    EXPECT_EQ(MachineOf(*enemies[i])->speed(), 0) << enemies[i]->gameObject().name;
    EXPECT_FLOAT_EQ(MachineOf(*enemies[i])->currentStateInfo().normalizedTime, clipTimes[i]);
  }
  // Two samples 0.4 s apart must differ. A pulse that repeated every 0.2 s would be back at the
  // same scale and fail here, so the wait depends on the clip's length.
  const float emblemScale = emblem->transform().localScale().x;
  engine.RunSeconds(0.4f);
  EXPECT_NE(emblem->transform().localScale().x, emblemScale) << "the emblem's pulse plays on the paused UI";

  Click("PauseScreen/Panel/Card/Resume");
  // States, layers and machine speeds are checked right after the click, without a frame; the
  // panel and the button are checked a second later.
  EXPECT_TRUE(states->IsState({S::IN_GAME}));
  EXPECT_FALSE(states->IsState({S::PAUSE}));
  EXPECT_FALSE(PauseManager::script()->IsAllPaused());
  EXPECT_FALSE(AnyLayerPaused());
  EXPECT_FALSE(emblem->GetComponent<eng::Animation>()->isPlaying()) << "the emblem stops with the screen";
  for (AITemplate* enemy : enemies) EXPECT_EQ(MachineOf(*enemy)->speed(), 1) << enemy->gameObject().name;
  engine.RunSeconds(1);
  EXPECT_FALSE(ActiveAt("PauseScreen", "Panel"));
  EXPECT_TRUE(ActiveAt("PauseScreen", "PauseButton"));
  // At 3 units per second an unhindered slide would cover 3 units in this second; the low
  // threshold only asks that the motion went on.
  EXPECT_GT(eng::Vec2::Distance(player->transform().position2(), playerAt), 0.05f)
      << "the player slides on with the velocity it had";
}

TEST_F(PauseScreenScenario, ThePauseScreenInBothLanguages) {
  for (const char* code : {"en", "zh-CN"}) {
    // Set before the run is loaded, so the pause screen is built in this language. The Chinese
    // pass must stay last, because the check after the loop reads its screen.
    localization.SetLanguageAndCode("", code, false);
    ASSERT_NE(StartRun(), nullptr);
    Click("PauseScreen/PauseButton");
    engine.RunSeconds(1);
    // Without this, a label showing its bare term would match a lookup that returned the same
    // term, and the comparisons below would pass untranslated.
    for (const char* term : {"Pause/Title", "Pause/Hint", "Pause/Resume", "Pause/Menu"})
      EXPECT_NE(localization.GetTranslation(term), term) << term;
    EXPECT_EQ(TextAt("PauseScreen", "Panel/Card/Header/Title"), localization.GetTranslation("Pause/Title"));
    EXPECT_EQ(TextAt("PauseScreen", "Panel/Card/Hint"), localization.GetTranslation("Pause/Hint"));
    EXPECT_EQ(TextAt("PauseScreen", "Panel/Card/Resume/Label"), localization.GetTranslation("Pause/Resume"));
    EXPECT_EQ(TextAt("PauseScreen", "Panel/Card/Menu/Label"), localization.GetTranslation("Pause/Menu"));
    Shoot(std::string("pause_screen-") + code);
  }
  // The loop compares the labels with the translation table itself; this pins one text
  // independently of it.
  EXPECT_EQ(TextAt("PauseScreen", "Panel/Card/Header/Title"), "已暂停");
}

TEST_F(PauseScreenScenario, ThePauseScreensMenuButtonLeavesForTheMenu) {
  ASSERT_NE(StartRun(), nullptr);
  Click("PauseScreen/PauseButton");
  engine.RunSeconds(1);
  Click("PauseScreen/Panel/Card/Menu");
  // Leaving takes a varying number of frames, so the active scene is read anew after each one, up
  // to 600; the check below then reports a timeout.
  for (int i = 0; i < 600 && eng::SceneManager::activeScene()->name() != "Menu"; ++i) engine.Frame();
  EXPECT_EQ(eng::SceneManager::activeScene()->name(), "Menu");
}

// The paused interludes of the run: each begins while an enemy's charge is under way and ends as
// the game ends it.
enum class Interlude { PauseScreen, BossIntroduction, ShortPause };

TEST_F(PauseScreenScenario, ThePlayerSurvivesAPausedInterludeWhileAnEnemyCharges) {
  struct Case {
    const char* name;
    Interlude interlude;
  };
  const Case cases[] = {{"the pause screen", Interlude::PauseScreen},
                        {"the boss introduction", Interlude::BossIntroduction},
                        {"the rules' short pause", Interlude::ShortPause}};
  // Declared outside the loop and captured by reference: every case loads a new run and sets it
  // again before begin or end reads it.
  PauseLayer* fight = nullptr;
  auto begin = [&](Interlude interlude, RulesIsland& rules) {
    switch (interlude) {
      case Interlude::PauseScreen: Click("PauseScreen/PauseButton"); break;
      // Raises the event directly, so the player need not travel to the boss.
      case Interlude::BossIntroduction: rules.BossReached.Invoke(); break;
      case Interlude::ShortPause: PauseManager::script()->Pause(fight); break;
    }
  };
  auto end = [&](Interlude interlude) {
    switch (interlude) {
      case Interlude::PauseScreen: Click("PauseScreen/Panel/Card/Resume"); break;
      // Nothing is clicked here: the introduction ends by itself and releases the fight, whereas
      // the other two are ended by the test.
      case Interlude::BossIntroduction: WaitForBossIntro(); break;
      case Interlude::ShortPause: PauseManager::script()->Resume(fight); break;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesIsland* rules = StartRun();
    ASSERT_NE(rules, nullptr);
    fight = PauseManager::script()->GetDefaultLayer();
    AITemplate* enemy = AChargingEnemy();
    ASSERT_NE(enemy, nullptr) << "an enemy set by the player charges";
    // Not null here, since AChargingEnemy returns an enemy only after it has found the player.
    Player* player = ThePlayer();
    eng::Animator* machine = MachineOf(*enemy);

    begin(c.interlude, *rules);
    // Gives the interlude one frame to take hold; the reference position and clip time are read
    // only once the pause is confirmed.
    engine.Frame();
    ASSERT_TRUE(PauseManager::script()->IsPaused(fight));
    const eng::Vec2 playerAt = player->transform().position2();
    // The charge was caught after 0.2 s, so a running machine would reach the 0.9 s push within
    // 0.7 s, well inside the 180 frames watched below.
    const float chargeAt = machine->currentStateInfo().normalizedTime;
    // Long enough for several charges to have struck, had the machine run on.
    for (int i = 0; i < 3 * 60 && PauseManager::script()->IsPaused(fight); ++i) {
      engine.Frame();
      ASSERT_FALSE(player->HasDied()) << "frame " << i;
      ASSERT_LT(eng::Vec2::Distance(player->transform().position2(), playerAt), 0.001f) << "frame " << i;
    }
    EXPECT_TRUE(machine->currentStateInfo().IsName("Charge"));
    EXPECT_FLOAT_EQ(machine->currentStateInfo().normalizedTime, chargeAt) << "the charge waits for the fight";

    end(c.interlude);
    EXPECT_FALSE(PauseManager::script()->IsPaused(fight));
    EXPECT_EQ(machine->speed(), 1);
    engine.RunSeconds(1);
    // Only the time is compared, not the clip's name: a second later the charge is past its push
    // and another clip may be playing.
    EXPECT_NE(machine->currentStateInfo().normalizedTime, chargeAt) << "the charge goes on after the interlude";
    // Drops this run before the next case; the rules, enemy, player and machine pointers must not
    // be used past this point.
    eng::SceneManager::LoadSceneNow("Empty");
  }
}

// Two holders overlap here: the introduction already has the fight when the pause screen takes it,
// and neither may release it for the other.
TEST_F(PauseScreenScenario, APauseDuringTheBossIntroductionHoldsTheFightUntilResume) {
  RulesIsland* rules = StartRun();
  ASSERT_NE(rules, nullptr);
  PauseLayer* fight = PauseManager::script()->GetDefaultLayer();
  rules->BossReached.Invoke();
  // Lets the introduction appear first, so that the click lands in the middle of it.
  engine.RunSeconds(0.3f);
  ASSERT_NE(BossIntroShown(), nullptr);
  ASSERT_TRUE(ActiveAt("PauseScreen", "PauseButton"));
  Click("PauseScreen/PauseButton");
  // The introduction would have given the fight back long before this.
  for (int i = 0; i < 8 * 60; ++i) {
    engine.Frame();
    // Checked on every one of the 480 frames, so even a release lasting a single frame fails.
    ASSERT_TRUE(PauseManager::script()->IsPaused(fight)) << "frame " << i;
  }
  EXPECT_TRUE(ActiveAt("PauseScreen", "Panel"));
  Shoot("pause_during_boss_introduction");
  Click("PauseScreen/Panel/Card/Resume");
  // Resume alone need not free the fight, because the introduction still has its remainder to
  // play; the layer is therefore checked only after it has gone.
  WaitForBossIntro(8);
  EXPECT_EQ(BossIntroShown(), nullptr);
  EXPECT_FALSE(PauseManager::script()->IsPaused(fight)) << "the introduction ends and gives the fight back";
}

}  // namespace

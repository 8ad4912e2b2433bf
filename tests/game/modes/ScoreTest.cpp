/*
 * Steps an engine frame by frame to check how scores add up and how the kill meter fills, switches
 * its multiplier on and drains. The score tests attach a ScoreItem directly or let
 * PlayerController supply a player that has one. The meter tests share a fixture: Make builds and
 * wires a meter, Add then changes ratio at once, and later frames move the current bar, the
 * multiplier and the drain. Make must run before Kill, since the fixture's pointers start out
 * null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/economy/CountedObject.h"
#include "game/framework/pause/PauseManager.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/KillComboMeter.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/support/EconomyFixture.h"

namespace {

using eng::Color;

// Handlers read the score inside the callback, which shows that the total is updated before
// ScoreUpdate is raised. Three adds with two handlers give six entries. Both 3 and 1.5 are exact
// in binary, so 4.5 needs no tolerance.
TEST(ScoreItemTest, EveryAddRaisesInSubscriptionOrderAlsoOfZero) {
  eng::Engine engine;
  auto* item = engine.CreateObject("Fighter")->AddComponent<ScoreItem>();
  std::vector<std::string> calls;
  item->ScoreUpdate.Add([&] { calls.push_back("first " + std::to_string(item->GetScore())); });
  item->ScoreUpdate.Add([&] { calls.push_back("second"); });
  item->AddToScore(3);
  item->AddToScore(0);  // a missed training target
  item->AddToScore(1.5f);
  EXPECT_EQ(item->score, 4.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 3.000000", "second", "first 3.000000", "second",
                                             "first 4.500000", "second"}));
}

struct PlayerScoreTest : test::EconomyFixture {};

TEST_F(PlayerScoreTest, TheControllersPlayerCarriesItsOwnScoreItem) {
  eng::GameObject& fighter = resources.AddTemplate("Fighters/Red");
  fighter.AddComponent<Player>();
  BrumloSkin& red = Asset<BrumloSkin>("red");
  red._id = "red";
  red.character = WeakReference("Fighters/Red");
  SkinCollection& skins = Asset<SkinCollection>("skins");
  skins._skins = {&red};

  eng::GameObject* holder = engine.CreateObject("Controller");
  // Kept inactive until _skins is set, so the controller cannot wake without its collection.
  holder->SetActive(false);
  holder->AddComponent<PlayerController>()->_skins = &skins;
  holder->SetActive(true);

  Player* player = PlayerController::script()->GetPlayer();
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->scoreItem);
  EXPECT_EQ(&player->scoreItem->gameObject(), &player->gameObject());
  EXPECT_EQ(player->gameObject().GetComponent<ScoreItem>(), player->scoreItem.Get());
  EXPECT_EQ(fighter.GetComponent<ScoreItem>(), nullptr);  // the template stays as authored
  player->scoreItem->AddToScore(2);
  EXPECT_EQ(player->scoreItem->GetScore(), 2.0f);

  eng::GameObject* copy = eng::Instantiate(player->gameObject());  // a copy keeps one score
  // The copy already brings a ScoreItem, so its player must adopt that one; adding another would
  // give 2, and keeping the old reference would score for the original.
  EXPECT_EQ(copy->GetComponents<ScoreItem>().size(), 1u);
  EXPECT_EQ(copy->GetComponent<Player>()->scoreItem.Get(), copy->GetComponent<ScoreItem>());
}

// A meter with both bars, a base image, its text, both kill animations and the multiplier counter.
struct SpecialMeterTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    multiplier.saveId = "special_multiplier";
    for (auto* clip : {&flash, &add}) clip->length = 0.5f;
    flash.name = "SpecialMeterFlash";
    add.name = "SpecialMeterAdd";
    pause = engine.CreateObject("Pause")->AddComponent<PauseManager>();
  }
  // The counter, the base colour and the references are set while the object is inactive, because
  // the text is written only at start and defaultColor has to match the base image. The closing
  // frame lets the start finish before a test looks. A second call builds another meter and
  // repoints the fixture's fields to its parts.
  SpecialMeter& Make(int counter = 0) {
    multiplier.SetAmount(counter);
    eng::GameObject* go = engine.CreateObject("SpecialMeter");
    go->SetActive(false);
    auto image = [&](const char* name) { return engine.CreateObject(name)->AddComponent<eng::Image>(); };
    base = image("Base");
    base->SetColor(Color(0.2f, 0.2f, 0.2f));
    current = image("Current");
    ghost = image("Ghost");
    text = engine.CreateObject("Text")->AddComponent<eng::Text>();
    flashAnimation = engine.CreateObject("Flash")->AddComponent<eng::Animation>();
    addAnimation = engine.CreateObject("Add")->AddComponent<eng::Animation>();
    for (auto* a : {flashAnimation, addAnimation}) {
      a->playAutomatically = false;
      a->clips = {&flash, &add};
    }
    meter = go->AddComponent<SpecialMeter>();
    meter->baseGfx.Reset(base);
    meter->barCurrent.Reset(current);
    meter->barGhost.Reset(ghost);
    meter->multiplierText.Reset(text);
    meter->animation.Reset(flashAnimation);
    meter->addAnimation.Reset(addAnimation);
    meter->multiplier = &multiplier;
    meter->fullColor = Color(1, 0.5f, 0);
    go->SetActive(true);
    engine.Frame();
    return *meter;
  }
  // The island rules' kill: c-th kill of a combo.
  void Kill(int combo) { meter->Add(0.08f * static_cast<float>(combo)); }

  CountedObject& multiplier = Asset<CountedObject>("special_multiplier");
  eng::AnimationClip& flash = Asset<eng::AnimationClip>("flash");
  eng::AnimationClip& add = Asset<eng::AnimationClip>("add");
  PauseManager* pause = nullptr;
  SpecialMeter* meter = nullptr;
  eng::Image* base = nullptr;
  eng::Image* current = nullptr;
  eng::Image* ghost = nullptr;
  eng::Text* text = nullptr;
  eng::Animation* flashAnimation = nullptr;
  eng::Animation* addAnimation = nullptr;
};

TEST_F(SpecialMeterTest, StartsEmptyOffAndShowsTheCounterPlusTwo) {
  struct Case {
    int counter;
    const char* text;
    float multiplierWhileOn;
  };
  // The last row is the largest int: plus 2 it no longer fits 32 bits, so the sum needs a wider
  // type. As a float it rounds to 2147483648, which is why the text cannot be made from
  // GetMultiplier's value.
  for (const Case& c : {Case{0, "2X", 2}, Case{1, "3X", 3}, Case{2147483647, "2147483649X", 2147483649.0f}}) {
    SpecialMeter& m = Make(c.counter);
    EXPECT_EQ(text->text(), c.text);
    EXPECT_EQ(current->fillAmount(), 0);
    EXPECT_EQ(ghost->fillAmount(), 0);
    EXPECT_EQ(m.defaultColor, Color(0.2f, 0.2f, 0.2f));
    EXPECT_FALSE(m.IsMultiplierActive());
    EXPECT_EQ(m.GetMultiplier(), 1.0f);
    m.Add(1);
    engine.Frame();
    EXPECT_EQ(m.GetMultiplier(), c.multiplierWhileOn) << c.counter;
    multiplier.SetAmount(7);
    EXPECT_EQ(text->text(), c.text);  // written only at start
  }
}

TEST_F(SpecialMeterTest, AComboOfFiveTurnsItOnTheFrameAfterTheFifthKill) {
  SpecialMeter& m = Make(1);
  // Running sums of 0.08 times the combo: 0.08, then 0.08 + 0.16 = 0.24, then 0.24 + 0.24 = 0.48.
  // The fourth kill adds 0.32, the fifth 0.4.
  const float expected[] = {0.08f, 0.24f, 0.48f};
  for (int c = 1; c <= 3; ++c) {
    Kill(c);
    EXPECT_FLOAT_EQ(m.ratio, expected[c - 1]);
    EXPECT_FLOAT_EQ(ghost->fillAmount(), m.ratio / m.cap);
  }
  Kill(4);
  EXPECT_LT(m.ratio, m.cap);  // 0.8 in single precision lies just above the sum
  engine.Frame();
  EXPECT_FALSE(m.IsMultiplierActive());
  EXPECT_EQ(m.GetMultiplier(), 1.0f);

  Kill(5);
  // 0.8 + 0.4 would be 1.2, so ratio is held at 1. Divided by the 0.8 cap that is 1.25, and the
  // fill is limited to 1 as well.
  EXPECT_EQ(m.ratio, 1.0f);
  EXPECT_EQ(ghost->fillAmount(), 1.0f);  // above the cap: a full bar
  EXPECT_EQ(m.GetMultiplier(), 1.0f);    // the kill that fills it still scores 1
  EXPECT_TRUE(flashAnimation->IsPlaying("SpecialMeterFlash"));
  EXPECT_TRUE(addAnimation->IsPlaying("SpecialMeterAdd"));
  EXPECT_FALSE(addAnimation->IsPlaying("SpecialMeterFlash"));
  engine.Frame();
  EXPECT_TRUE(m.IsMultiplierActive());
  EXPECT_EQ(m.GetMultiplier(), 3.0f);
  EXPECT_EQ(base->color(), m.fullColor);
}

// The step is a share of the remaining gap per frame, not per second. Towards 0.4 / 0.8 = 0.5 the
// first frame reaches 0.04 and the second adds 0.46 * 0.08, giving 0.0768.
TEST_F(SpecialMeterTest, TheSmoothBarClosesEightPercentOfTheGapEachFrame) {
  SpecialMeter& m = Make();
  m.Add(0.4f);  // half of the cap
  engine.Frame();
  EXPECT_FLOAT_EQ(current->fillAmount(), 0.5f * 0.08f);
  engine.Frame();
  EXPECT_FLOAT_EQ(current->fillAmount(), 0.04f + (0.5f - 0.04f) * 0.08f);
}

TEST_F(SpecialMeterTest, DrainsOneSecondAfterTheLastKillAndTurnsOffBelowTheCap) {
  SpecialMeter& m = Make();
  m.Add(0.81f);
  engine.RunSeconds(0.9f);
  EXPECT_FLOAT_EQ(m.ratio, 0.81f);  // no drain within the first second
  m.Add(0);                         // a kill during the wait restarts it
  engine.RunSeconds(0.9f);
  EXPECT_FLOAT_EQ(m.ratio, 0.81f);
  EXPECT_TRUE(m.IsMultiplierActive());
  engine.RunSeconds(1.0f);  // 0.1 s past the delay, then more
  // 1.9 s have passed since the last Add, so 0.9 s of drain at 0.025 per second takes 0.0225 and
  // leaves 0.7875, just under the 0.8 cap.
  EXPECT_NEAR(m.ratio, 0.81f - 0.025f * 0.9f, 0.001f);
  EXPECT_FALSE(m.IsMultiplierActive());
  EXPECT_EQ(base->color(), m.defaultColor);
  engine.RunSeconds(40);
  EXPECT_EQ(m.ratio, 0.0f);  // never below empty
  m.Remove(1);
  EXPECT_EQ(m.ratio, 0.0f);
}

TEST_F(SpecialMeterTest, EverythingPausedFreezesTheDrainAndTheBar) {
  SpecialMeter& m = Make();
  m.Add(0.5f);
  // One second of waiting and one of draining, so the drain is already running when the pause
  // begins.
  engine.RunSeconds(2);
  const float ratio = m.ratio;
  const float fill = current->fillAmount();
  pause->PauseAll();
  engine.RunSeconds(3);
  EXPECT_EQ(m.ratio, ratio);
  EXPECT_EQ(current->fillAmount(), fill);
  pause->ResumeAll();
  engine.Frame();
  // A single frame is enough: resuming continues the drain and does not start the one-second wait
  // again.
  EXPECT_LT(m.ratio, ratio);
}

}  // namespace

/*
 * Exercises small interface effects one at a time: a progress dot, a dimming backdrop, delayed and
 * purchase clips, a scrolling pattern, locked tiles and mail links. Most tests build an object,
 * let the engine run for a chosen time and compare colours, offsets or the playing state with what
 * is due by then. The fixture shares one half-second clip that carries no events and does not
 * start by itself in the players it builds. Where a clip would call a method by name, the tests
 * make that call themselves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/ContentValidation.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "game/framework/StateController.h"
#include "game/ui/animation/DimEffect.h"
#include "game/ui/notifications/Mails.h"
#include "game/ui/hud/ProgressStepGfx.h"
#include "game/ui/animation/PurchaseAnimation.h"
#include "game/ui/animation/StartAnimationDelay.h"
#include "game/ui/LockedEffect.h"
#include "game/ui/UIVectorImage.h"
#include "game/ui/animation/AwardRevealAnimation.h"
#include "game/ui/animation/UVScrollEffect.h"

namespace {

using S = StateController::UIState;

struct MiscEffectsTest : ::testing::Test {
  eng::Engine engine;
  std::unique_ptr<eng::AnimationClip> pulse = std::make_unique<eng::AnimationClip>();

  void SetUp() override {
    pulse->name = "Pulse";
    pulse->length = 0.5f;
  }
  // Automatic play is off, so a running clip must have been started by the component under test.
  // The clip is borrowed from the fixture and must outlive the player's use of it.
  eng::Animation* Player(eng::GameObject& go) {
    auto* a = go.AddComponent<eng::Animation>();
    a->clip = pulse.get();
    a->playAutomatically = false;
    return a;
  }
};

TEST_F(MiscEffectsTest, ProgressDotPlaysOnEachPassAndRestoresItsColour) {
  auto* go = engine.CreateObject("dot");
  go->SetActive(false);
  auto* image = go->AddComponent<eng::Image>();
  image->SetColor({0.3f, 0.3f, 0.3f, 1});
  auto* dot = go->AddComponent<ProgressStepGfx>();
  dot->image = image;
  dot->targetAnimation = Player(*go);
  dot->passedColor = {1, 0.8f, 0, 1};
  go->SetActive(true);
  engine.Frame();
  int plays = 0;
  // Round 0 passes the dot and then undoes it, which restores the grey and arms the clip again.
  // Round 1 passes it and leaves it so, which gives two plays and the passed colour at the end.
  for (int round = 0; round < 2; ++round) {
    dot->Passed();
    if (dot->targetAnimation->isPlaying()) ++plays;
    // Stopped by hand, otherwise the clip would still be running after the second Passed() and
    // would look like a second play.
    dot->targetAnimation->Stop();
    dot->Passed();  // passed already: no second play
    EXPECT_FALSE(dot->targetAnimation->isPlaying());
    if (round == 0) {
      dot->NotPassed();
      EXPECT_EQ(image->color(), eng::Color(0.3f, 0.3f, 0.3f, 1));
    }
  }
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(image->color(), dot->passedColor);
}

TEST_F(MiscEffectsTest, BackdropFadesWithItsStatesAndAShowStopsTheFadeOut) {
  auto* statesObject = engine.CreateObject("states");
  statesObject->SetActive(false);
  auto* states = statesObject->AddComponent<StateController>();
  states->SetInitialState({S::MAIN_MENU, true});
  statesObject->SetActive(true);
  auto* go = engine.CreateObject("dim");
  auto* image = go->AddComponent<eng::Image>();
  auto* dim = go->AddComponent<DimEffect>();
  dim->_image = image;
  dim->states = {S::PAUSE};
  engine.Frame();
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(image->color().a, 0);

  states->ChangeState(S::PAUSE, false, true);
  // The fade-in is over within 0.6 s, so the alpha can be compared with its final value.
  engine.RunSeconds(0.6f);
  EXPECT_TRUE(image->enabled());
  EXPECT_NEAR(image->color().a, DimEffect::DIM_ALPHA, 1e-4f);
  states->RemoveState(S::PAUSE);
  // Stops partway through the fade-out. If showing the backdrop again did not cancel that fade, it
  // could still clear the alpha and switch the image off by the time of the next check.
  engine.RunSeconds(0.25f);
  states->ChangeState(S::PAUSE, false, true);  // back before the fade-out ends
  engine.RunSeconds(0.6f);
  EXPECT_TRUE(image->enabled());
  EXPECT_NEAR(image->color().a, DimEffect::DIM_ALPHA, 1e-4f);
  states->RemoveState(S::PAUSE);
  engine.RunSeconds(0.6f);
  // A finished fade-out also switches the image off, beyond making it transparent.
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(image->color().a, 0);
}

TEST_F(MiscEffectsTest, DelayedClipStartsAfterItsDelayOrInItsFirstFrame) {
  struct Case {
    float delay;
    // Times count from the end of the first frame. With no delay the clip runs from there to about
    // 0.5 s, so it still plays at 0.45 s. With a delay of 0.4 s it is silent at 0.3 s and has
    // begun by 0.45 s.
    bool playingAtFirstFrame, playingAt300ms, playingAt450ms;
  } cases[] = {{0, true, true, true}, {0.4f, false, false, true}};  // the clip lasts 0.5 s
  for (const Case& c : cases) {
    auto* go = engine.CreateObject("delayed");
    go->SetActive(false);
    eng::Animation* player = Player(*go);
    go->AddComponent<StartAnimationDelay>()->_delay = c.delay;
    go->SetActive(true);
    engine.Frame();
    EXPECT_EQ(player->isPlaying(), c.playingAtFirstFrame) << c.delay;
    engine.RunSeconds(0.3f);
    EXPECT_EQ(player->isPlaying(), c.playingAt300ms) << c.delay;
    engine.RunSeconds(0.15f);
    EXPECT_EQ(player->isPlaying(), c.playingAt450ms) << c.delay;
  }
}

TEST_F(MiscEffectsTest, PurchaseClipPlaysAndReportsDone) {
  auto* go = engine.CreateObject("purchase");
  Player(*go);
  auto* purchase = go->AddComponent<PurchaseAnimation>();
  int done = 0;
  purchase->Done.Add([&] { ++done; });
  EXPECT_TRUE(purchase->Play());
  purchase->PlaySound1();  // no sounds set: nothing
  // Called by name, the way a clip's event refers to it, so renaming the method without its
  // registration fails here.
  EXPECT_TRUE(eng::CallMethod(*purchase, "AnimationDone"));
  EXPECT_EQ(done, 1);
  eng::LogCapture log;
  // An object without an Animation makes Play() return false and log one warning. The capture
  // starts just above, so earlier messages are not counted.
  EXPECT_FALSE(engine.CreateObject("bare")->AddComponent<PurchaseAnimation>()->Play());
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
}

// A purchase clip that never reports its end would leave its confirmation screen waiting with its
// buttons disabled: the content check refuses it, and an object with no clip at all.
TEST_F(MiscEffectsTest, APurchaseClipThatNeverReportsItsEndIsRefused) {
  // Collects the messages of the check. It has no content to offer, so asking it for the database
  // ends the program: this check has to work from the object alone.
  struct Issues : eng::ContentIssues {
    void Report(const std::string&, const std::string& message) override { messages.push_back(message); }
    eng::ContentDatabase& database() override { std::abort(); }
    std::vector<std::string> messages;
  };
  auto ending = std::make_unique<eng::AnimationClip>();
  // The event name is what tells a good clip from a silent one. `pulse` has the same length but no
  // events, so it is refused.
  ending->events.push_back({0.5f, "AnimationDone", {}});
  const struct {
    const char* name;
    eng::AnimationClip* clip;  // nullptr: no Animation
    bool refused;
  } cases[] = {{"ends", ending.get(), false}, {"silent", pulse.get(), true}, {"bare", nullptr, true}};
  for (const auto& c : cases) {
    auto* go = engine.CreateObject(c.name);
    if (c.clip) go->AddComponent<eng::Animation>()->clip = c.clip;
    Issues issues;
    go->AddComponent<PurchaseAnimation>()->ValidateContent(issues);
    EXPECT_EQ(issues.messages.size(), c.refused ? 1u : 0u) << c.name;
    // EXPECT does not stop the test, so the list is tested for being empty before its first
    // message is read.
    if (c.refused && !issues.messages.empty()) {
      EXPECT_NE(issues.messages[0].find(c.name), std::string::npos) << "names the object";
    }
  }
}

TEST_F(MiscEffectsTest, ScrollingPatternBurstsOnEveryEnableAndWrapsItsOffset) {
  auto* go = engine.CreateObject("pattern");
  go->SetActive(false);
  auto* image = go->AddComponent<eng::Image>();
  auto* scroll = go->AddComponent<UVScrollEffect>();
  scroll->_speed = {1, -0.5f};
  go->SetActive(true);
  engine.Frame();
  // One frame has already passed, so the multiplier is slightly below its peak of 4.5.
  EXPECT_GT(scroll->_speedMultiplier, 4.4f) << "the burst starts near 4.5";
  engine.RunSeconds(0.625f);
  // BurstMultiplier takes the time left, not the time gone. Halfway through a burst of 1.25 s both
  // are 0.625 s, so the same number serves, and the tolerance covers frame steps.
  EXPECT_NEAR(scroll->_speedMultiplier, UVScrollEffect::BurstMultiplier(0.625f), 0.1f);
  // Now 1.325 s in all, just past the end of the burst.
  engine.RunSeconds(0.7f);
  EXPECT_FLOAT_EQ(scroll->_speedMultiplier, 0.5f) << "after 1.25 s it rests at 0.5";
  engine.RunSeconds(5);
  EXPECT_FLOAT_EQ(scroll->_speedMultiplier, 0.5f);
  for (float v : {image->textureOffset.x, image->textureOffset.y}) {
    // The y speed is negative and the wrapped offset keeps its sign, so the range runs from -1 to
    // 1 and not from 0.
    EXPECT_GT(v, -1);
    EXPECT_LT(v, 1);
  }
  EXPECT_GT(scroll->_scrollX, 3) << "about 1.6 s of burst and 5 s at rest";
  // _scrollX keeps growing while the image gets its remainder: a scroll of 3.2 gives an offset of
  // 0.2.
  EXPECT_NEAR(image->textureOffset.x, std::fmod(scroll->_scrollX, 1.0f), 1e-5f);
  // Both axes share one multiplier, so their ratio stays that of the speeds, 1 to -0.5.
  EXPECT_NEAR(scroll->_scrollY, -0.5f * scroll->_scrollX, 1e-3f);
  go->SetActive(false);
  go->SetActive(true);
  engine.Frame();
  EXPECT_GT(scroll->_speedMultiplier, 4.4f) << "enabled again: a new burst";
  // Pairs of time left and multiplier. Times outside 0..1.25 are held at the ends, so -1 gives 0.5
  // and 9 gives 4.5.
  const std::pair<float, float> curve[] = {{1.25f, 4.5f}, {0, 0.5f}, {-1, 0.5f}, {9, 4.5f}};
  for (auto [left, multiplier] : curve) EXPECT_FLOAT_EQ(UVScrollEffect::BurstMultiplier(left), multiplier) << left;
}

TEST_F(MiscEffectsTest, LockingTwiceAndUnlockingOnceGivesEveryImageItsFirstColour) {
  auto* tile = engine.CreateObject("tile");
  auto* back = tile->AddComponent<eng::Image>();
  back->SetColor({1, 0, 0, 1});
  auto* figureObject = engine.CreateObject("figure");
  // The figure sits on a child of the tile, so the effect has to reach below its own object and
  // handle both kinds of image.
  figureObject->transform().SetParent(&tile->transform(), false);
  auto* figure = figureObject->AddComponent<UIVectorImage>();
  figure->SetColor({0, 1, 0, 1});
  auto* locked = tile->AddComponent<LockedEffect>();
  auto* reveal = tile->AddComponent<AwardRevealAnimation>();
  reveal->_lockedEffects.emplace_back(locked);
  engine.Frame();
  EXPECT_TRUE(locked->IsLocked()) << "the reveal locks its effects when it starts";
  EXPECT_EQ(back->color(), locked->_lockedColor);
  EXPECT_EQ(figure->color(), locked->_lockedColor) << "vector pictures grey too";
  // The second lock. If it stored the current colours again it would store the grey, and the
  // single unlock below would bring back grey instead of red and green.
  EXPECT_TRUE(eng::CallMethod(*reveal, "LockLockedEffects"));
  EXPECT_TRUE(eng::CallMethod(*reveal, "Shake")) << "no camera: nothing shakes, nothing breaks";
  EXPECT_TRUE(eng::CallMethod(*reveal, "UnlockLockedEffects"));
  EXPECT_FALSE(locked->IsLocked());
  EXPECT_EQ(back->color(), eng::Color(1, 0, 0, 1));
  EXPECT_EQ(figure->color(), eng::Color(0, 1, 0, 1));
}

TEST(Mails, SpacesAreEscapedAsPercentTwentyAndTheLinkOpens) {
  // Letters and the marks - _ . ~ pass unchanged. Other bytes become % and two hex digits, so the
  // last case, one character of three UTF-8 bytes, gives three escapes. A space must be %20, since
  // mail programs may show a plus sign as it is.
  struct Case {
    const char* text;
    const char* escaped;
  } cases[] = {{"Hello world", "Hello%20world"},
               {"a+b&c=d?", "a%2Bb%26c%3Dd%3F"},
               {"ok-_.~", "ok-_.~"},
               {"\xE4\xBD\xA0", "%E4%BD%A0"}};
  for (const Case& c : cases) EXPECT_EQ(Mails::EscapeURL(c.text), c.escaped);
  eng::RecordingUrlOpener opener;
  eng::Platform::SetUrlOpener(&opener);
  EXPECT_TRUE(Mails::OpenNativeMail("help@brumlo.example", "My fighter", "It fell off"));
  // Taken out before the ASSERT, which can leave the test early, because the opener is a local and
  // the platform would keep a pointer to it.
  eng::Platform::SetUrlOpener(nullptr);
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], "mailto:help@brumlo.example?subject=My%20fighter&body=It%20fell%20off");
}

}  // namespace

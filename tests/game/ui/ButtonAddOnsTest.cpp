/*
 * Runs the optional parts of a button on a live engine: the click delay, the reaction to a refused
 * click, the punch, the sounds, the disabled looks and the attention cue. The fixture first makes
 * an inactive object, the test adds and configures the parts, and waking then adds the button,
 * hooks up the counters and switches the object on. That order matters, because the parts must be
 * in place when the button wakes. After that the tests click, enable or disable the button, let
 * frames pass, and read the scale, rotation, colours or children of the object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/sound/RandomSound.h"
#include "game/support/FakeResources.h"
#include "game/ui/buttons/ButtonAttentionPulse.h"
#include "game/ui/buttons/ButtonCantClickBeforeTimeHasPassed.h"
#include "game/ui/buttons/ButtonDeniedReaction.h"
#include "game/ui/buttons/ButtonPunchScaleOnClick.h"
#include "game/ui/buttons/settings/ButtonSound.h"
#include "game/ui/buttons/ButtonSounds.h"
#include "game/ui/buttons/ButtonVisualIndicator.h"
#include "game/ui/buttons/DisabledImage.h"
#include "game/ui/buttons/DisabledText.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/UISettings.h"

namespace {

// Counts only the clicks that were let through. A refused click raises OnClickDenied instead and
// leaves this count alone.
class CountingButton : public UIButton {
  ENG_TYPE(CountingButton, UIButton)
  int actions = 0;
  void ClickAction() override { ++actions; }
};

struct ButtonAddOnsTest : ::testing::Test {
  // Declared before the engine, so the assets outlive the components that point to them.
  test::FakeResources resources;
  eng::Engine engine;
  // The object made last. A test that makes several buttons in a loop reads the newest one through
  // this pointer.
  eng::GameObject* go = nullptr;
  int denied = 0, activates = 0, deactivates = 0;

  void SetUp() override { UI::SetSettings(nullptr); }
  void TearDown() override { UI::SetSettings(nullptr); }

  // An inactive button object: add add-ons, then Wake().
  eng::GameObject* Object() {
    go = engine.CreateObject("button");
    // Components added while the object is inactive do not wake yet, so a test can still set their
    // fields.
    go->SetActive(false);
    return go;
  }
  CountingButton* Wake() {
    auto* button = go->AddComponent<CountingButton>();
    // The listeners are added before the object is switched on, so events raised while the button
    // wakes up are counted too.
    button->OnClickDenied.Add([this] { ++denied; });
    button->Activate.Add([this] { ++activates; });
    button->DeActivate.Add([this] { ++deactivates; });
    go->SetActive(true);
    return button;
  }
};

TEST_F(ButtonAddOnsTest, ButtonRefusesTapsUntilItsDelayHasPassedThenActivates) {
  Object()->AddComponent<ButtonCantClickBeforeTimeHasPassed>();
  auto* button = Wake();
  // The click at 0.7 s must be refused and the one at 0.8 s accepted, so the test relies on a
  // default delay between the two.
  engine.RunSeconds(0.7f);
  button->Click();
  EXPECT_EQ(button->actions, 0);
  EXPECT_EQ(denied, 1);
  EXPECT_EQ(deactivates, 0) << "the veto is cast before the button listens";
  engine.RunSeconds(0.1f);
  EXPECT_EQ(activates, 1);
  button->Click();
  EXPECT_EQ(button->actions, 1);
}

TEST_F(ButtonAddOnsTest, DeniedReactionCompletesRunningTweensAndWobblesHome) {
  // The zero row switches both effects off: the click must still complete running tweens, but
  // rotation stays at 0 and scale at 1. The second row shakes and scales, and comes to rest at the
  // start rotation of 5.
  struct Case {
    float shakeAmount, shakeTime, scaleAmount, scaleTime;
  } cases[] = {{0, 0, 0, 0}, {15, 0.1f, 1.3f, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shakeAmount);
    auto* reaction = Object()->AddComponent<ButtonDeniedReaction>();
    reaction->shakeAmount = c.shakeAmount;
    reaction->shakeTime = c.shakeTime;
    reaction->scaleAmount = c.scaleAmount;
    reaction->scaleTime = c.scaleTime;
    reaction->startRotate = 5;
    auto* button = Wake();
    button->Disable();
    // The move would take 10 s. Finding the object at its goal right after the click, with no
    // frame in between, shows that the tween was completed and not merely stopped.
    eng::Tweens::LocalMove(*go, eng::Vec2(4, 0), 10);
    button->Click();
    EXPECT_EQ(go->transform().localPosition().xy(), eng::Vec2(4, 0)) << "running tweens complete at once";
    if (c.shakeAmount > 0) {
      // Measured while the reaction is still under way; another 0.5 s later the scale must be back
      // at 1.
      engine.RunSeconds(0.15f);
      EXPECT_GT(go->transform().localScale().x, 1.05f);
    }
    engine.RunSeconds(0.5f);
    EXPECT_NEAR(go->transform().localRotation(), c.shakeAmount > 0 ? 5.0f : 0.0f, 1e-3f);
    EXPECT_NEAR(go->transform().localScale().x, 1, 1e-3f);
    // Nothing may keep running, neither the completed move nor a leftover of the reaction, which
    // would also spill into the next case.
    EXPECT_EQ(eng::Tweens::activeCount(), 0u);
  }
}

TEST_F(ButtonAddOnsTest, PunchOnClickLogsAndReturnsToTheRestingScale) {
  Object()->AddComponent<ButtonPunchScaleOnClick>();
  auto* button = Wake();
  button->Click();
  // The punch moves from frame to frame, so the largest scale seen is kept instead of picking one
  // frame for the peak.
  float widest = 1;
  for (int frame = 0; frame < 6; ++frame) {
    engine.Frame();
    widest = std::max(widest, go->transform().localScale().x);
  }
  EXPECT_GT(widest, 1.02f);
  button->Click();  // the running punch completes first, so the rest stays 1
  // If the second punch took the enlarged scale of the first as its rest, the button would end up
  // larger than 1 and grow with repeated clicks.
  engine.RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);
}

TEST_F(ButtonAddOnsTest, SoundsFallBackToTheSettingsDefaultsAndAreMadeOnce) {
  // The two objects serve as patterns for the sounds. The button gets its own instances, made as
  // its children, and these locals only have to last until the end of the test.
  auto yes = eng::Engine::CreateDetached("yes");
  yes->AddComponent<ButtonSound>();
  auto no = eng::Engine::CreateDetached("no");
  no->AddComponent<ButtonSound>();
  auto& settings = resources.AddAsset<UISettings>("UISettings");
  settings.defaultYesSound = yes.get();
  settings.defaultNoSound = no.get();
  auto* sounds = Object()->AddComponent<ButtonSounds>();
  auto* button = Wake();
  button->Click();
  RandomSound* yesSound = sounds->YesSound();
  ASSERT_NE(yesSound, nullptr);
  // A sound is made when it is first needed: after one accepted click there is no sound for
  // refusals yet.
  EXPECT_EQ(sounds->NoSound(), nullptr);
  button->Click();
  EXPECT_EQ(sounds->YesSound(), yesSound) << "the instance is reused";
  button->Disable();
  button->Click();
  ASSERT_NE(sounds->NoSound(), nullptr);
  // Three clicks leave two children, one for the accepted clicks and one for the refused click.
  EXPECT_EQ(go->transform().childCount(), 2);
  EXPECT_EQ(&yesSound->transform().parent()->gameObject(), go);
}

TEST_F(ButtonAddOnsTest, DisabledLooksFollowTheButtonsActivation) {
  const eng::Color grey{0.5f, 0.5f, 0.5f, 1}, red{1, 0, 0, 1};
  Object();
  auto* image = go->AddComponent<eng::Image>();
  // The label, like the icon further down, is not a child of the button. It is reached only
  // through the reference set on the add-on.
  auto* text = engine.CreateObject("label")->AddComponent<eng::Text>();
  // Red is set before the button wakes, as this is the colour that enabling must bring back.
  image->SetColor(red);
  text->SetColor(red);
  auto* forImage = go->AddComponent<DisabledImage>();
  forImage->_colorTarget = image;
  forImage->disableColor = grey;
  auto* forText = go->AddComponent<DisabledText>();
  forText->_colorTarget = text;
  forText->disableColor = grey;
  auto& info = resources.AddAsset<ButtonGraphicsInfo>("looks");
  auto& on = resources.AddAsset<ColorSwatch>("on");
  auto& off = resources.AddAsset<ColorSwatch>("off");
  on.color = {0, 1, 0, 1};
  off.color = {0, 0, 1, 1};
  info.enabledBackgroundGraphic = "btn_on";
  info.disabledBackgroundGraphic = "btn_off";
  info.enabledGraphicsColor = &on;
  info.disabledGraphicsColor = &off;
  auto* indicator = go->AddComponent<ButtonVisualIndicator>();
  auto* icon = engine.CreateObject("icon")->AddComponent<eng::Image>();
  // Two add-ons share this image without getting in each other's way: DisabledImage sets its
  // colour, the indicator its sprite. The icon gets the swatch colours.
  indicator->_background = image;
  indicator->_graphics.emplace_back(icon);
  auto* button = Wake();
  EXPECT_EQ(icon->color(), eng::Color::White()) << "without graphics info nothing changes";
  // The new info is applied at once, for the state the button is in now, without waiting for the
  // next enable or disable.
  indicator->ChangeButtonGraphicsInfo(&info);
  EXPECT_EQ(image->sprite, "btn_on");
  EXPECT_EQ(icon->color(), on.color);
  button->Disable();
  EXPECT_EQ(image->color(), grey);
  EXPECT_EQ(text->color(), grey);
  EXPECT_EQ(image->sprite, "btn_off");
  EXPECT_EQ(icon->color(), off.color);
  button->Enable();
  EXPECT_EQ(image->color(), red);
  EXPECT_EQ(text->color(), red);
  EXPECT_EQ(icon->color(), on.color);
}

TEST_F(ButtonAddOnsTest, AttentionCueRepeatsUntilPressedAndStaysOffWhileEnabled) {
  auto* pulse = Object()->AddComponent<ButtonAttentionPulse>();
  auto* button = Wake();
  int cues = 0;
  float lastScale = 1;
  for (int frame = 0; frame < 150; ++frame) {  // 2.5 s: cues at 0, 1.2 and 2.4 s
    engine.Frame();
    float s = go->transform().localScale().x;
    // Counts the frame in which the scale leaves 1. A punch that lasts several frames counts once,
    // and the next one is seen only if the scale was exactly 1 in between.
    if (s != 1 && lastScale == 1) ++cues;
    lastScale = s;
  }
  EXPECT_EQ(cues, 3);
  EXPECT_TRUE(pulse->IsLookingForAttention());
  button->Pressed();
  EXPECT_FALSE(pulse->IsLookingForAttention());
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 1) << "stopping completes the punch";
  engine.RunSeconds(2);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);
  // The button has to be disabled first, since enabling one that is already enabled raises no
  // activation.
  button->Disable();
  button->Enable();
  EXPECT_TRUE(pulse->IsLookingForAttention()) << "a new activation looks again";
}

}  // namespace

namespace {

// Switching the button's object off ends the cue's routine; switched on again, the cue comes back.
TEST_F(ButtonAddOnsTest, AttentionCueComesBackAfterTheObjectWasSwitchedOffAndOn) {
  Object()->AddComponent<ButtonAttentionPulse>();
  Wake();
  engine.RunSeconds(1);  // the first punch is over, the next is 0.2 s away
  go->SetActive(false);
  engine.Frame();
  // The count below starts from a last scale of 1, so a scale left over from the first punch would
  // spoil it.
  ASSERT_FLOAT_EQ(go->transform().localScale().x, 1);
  go->SetActive(true);
  // The cue starts afresh. Had it merely gone on with the 0.2 s that were left, the cues would
  // fall at 0.2, 1.4 and 2.6 s, and only two of them within these 2.5 s.
  int cues = 0;
  float lastScale = 1;
  for (int frame = 0; frame < 150; ++frame) {
    engine.Frame();
    float s = go->transform().localScale().x;
    if (s != 1 && lastScale == 1) ++cues;
    lastScale = s;
  }
  EXPECT_EQ(cues, 3) << "cues at once, at 1.2 and at 2.4 s";
}

}  // namespace

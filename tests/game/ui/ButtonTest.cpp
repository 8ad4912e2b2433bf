/*
 * Pins down what a button tells its add-ons, in which order, and who can refuse a click. Probe
 * buttons and probe add-ons write each callback into a shared list of strings, and the tests
 * compare that list with the expected sequence. Add-ons on the button's object and on active
 * children are collected when the button wakes; each holds a vote, and one vote against is enough
 * to refuse clicks. Because waking and voting also write to the list, tests clear it just before
 * the step they examine.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/ui/buttons/ButtonComponent.h"
#include "game/ui/buttons/UIButton.h"

namespace {

// Global because the engine creates the probes, which leaves no constructor argument for passing a
// list. While it is null, calls are dropped.
std::vector<std::string>* g_calls = nullptr;
void Say(const std::string& s) {
  if (g_calls) g_calls->push_back(s);
}

class ProbeButton : public UIButton {
  ENG_TYPE(ProbeButton, UIButton)
  bool gate = true;
  void ClickAction() override { Say("action"); }
  void ClickDenied() override { Say("denied"); }
  // The gate can only refuse. When it is open, the enabled flag and the votes of the base class
  // still decide.
  bool CanClick() override { return gate && UIButton::CanClick(); }
};

class ProbeAddOn : public ButtonComponent {
  ENG_TYPE(ProbeAddOn, ButtonComponent)
  std::string label = "addon";
  bool vetoInPrepare = false;
  void Prepare() override {
    // The vote is cast before the base class prepares the add-on, so it already counts when the
    // button tells its initial state.
    if (vetoInPrepare) AllowClick(false);
    ButtonComponent::Prepare();
  }
  void OnActivate() override { Say(label + ".activate"); }
  void OnDeactivate() override { Say(label + ".deactivate"); }
  void ClickAllowed(ButtonBase*) override { Say(label + ".allowed"); }
  void ClickDenied() override { Say(label + ".denied"); }
  void OnPressed() override { Say(label + ".pressed"); }
  void OnReleased() override { Say(label + ".released"); }
};

struct ButtonTest : ::testing::Test {
  eng::Engine engine;
  std::vector<std::string> calls;
  ButtonTest() { g_calls = &calls; }
  // The list is declared after the engine and so is destroyed before it. Without this reset, a
  // probe called while the engine is torn down would write to a dead vector.
  ~ButtonTest() override { g_calls = nullptr; }

  // A button object with add-ons on itself and on a child, wired before the button wakes up.
  ProbeButton* MakeButton(std::vector<ProbeAddOn*>* addOns, bool childActive = true, bool vetoFirst = false) {
    auto* go = engine.CreateObject("button");
    go->SetActive(false);
    auto* child = engine.CreateObject("child");
    child->transform().SetParent(&go->transform());
    // This sets the child's own flag. A child switched off here stays off when its parent is
    // switched on below.
    child->SetActive(childActive);
    auto* own = go->AddComponent<ProbeAddOn>();
    // The labels tell the two add-ons apart in the list; the tests expect the button's own add-on
    // to be called before the child's.
    own->label = "own";
    own->vetoInPrepare = vetoFirst;
    auto* below = child->AddComponent<ProbeAddOn>();
    below->label = "below";
    auto* button = go->AddComponent<ProbeButton>();
    go->SetActive(true);
    if (addOns) *addOns = {own, below};
    return button;
  }
};

TEST_F(ButtonTest, WithoutAddOnsCanClickIsTheEnabledFlag) {
  auto* button = engine.CreateObject("plain")->AddComponent<ProbeButton>();
  EXPECT_TRUE(button->CanClick());
  int activations = 0;
  button->Activate.Add([&] { ++activations; });
  // Both events raise the same counter, so the final 1 shows that the second Disable raised
  // nothing.
  button->DeActivate.Add([&] { ++activations; });
  button->Enable();  // already enabled: nothing
  EXPECT_EQ(activations, 0);
  button->Disable();
  EXPECT_FALSE(button->CanClick());
  EXPECT_FALSE(button->IsEnabled());
  button->Disable();
  EXPECT_EQ(activations, 1);
}

TEST_F(ButtonTest, WakeUpPreparesEveryAddOnThenTellsTheInitialState) {
  std::vector<ProbeAddOn*> addOns;
  ProbeButton* button = MakeButton(&addOns, true, true);
  // One add-on voted against, yet both hear of it, and only once: the wake-up does not announce an
  // active state first.
  EXPECT_EQ(calls, (std::vector<std::string>{"own.deactivate", "below.deactivate"}));
  EXPECT_FALSE(button->DoesAllowClicks());
  calls.clear();
  // This was the only vote against, so withdrawing it lets clicks through and activates both
  // add-ons.
  addOns[0]->AllowClick(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"own.activate", "below.activate"}));
  calls.clear();
  addOns[1]->AllowClick(true);  // no change of vote: nothing
  EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonTest, VoteChangeRaisesActivationEvenWhenTheResultIsTheSame) {
  std::vector<ProbeAddOn*> addOns;
  ProbeButton* button = MakeButton(&addOns);
  // The button refuses clicks from here on. The vote below does not change that result, but it
  // still sends a second deactivation.
  button->Disable();
  calls.clear();
  addOns[1]->AllowClick(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"own.deactivate", "below.deactivate"}));
}

TEST_F(ButtonTest, ClicksAllowedAndRefused) {
  std::vector<ProbeAddOn*> addOns;
  ProbeButton* button = MakeButton(&addOns);
  std::vector<ButtonBase*> heard;
  button->OnClickAllowed.Add([&](ButtonBase* b) { heard.push_back(b); });
  calls.clear();
  button->OnPointerClick();
  // The add-ons hear of the click before the button's own action runs. A refusal keeps the same
  // order.
  EXPECT_EQ(calls, (std::vector<std::string>{"own.allowed", "below.allowed", "action"}));
  EXPECT_EQ(heard, std::vector<ButtonBase*>{button});

  calls.clear();
  addOns[1]->AllowClick(false);
  // Drops the deactivations that the vote has just caused, so only the click is compared.
  calls.clear();
  // Even a forced click does not get past a vote against it.
  button->ForceClick();
  EXPECT_EQ(calls, (std::vector<std::string>{"own.denied", "below.denied", "denied"}));

  calls.clear();
  addOns[1]->AllowClick(true);
  button->gate = false;  // a subclass gate refuses without any deactivation
  calls.clear();
  button->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"own.denied", "below.denied", "denied"}));
}

TEST_F(ButtonTest, PressAndReleaseReachAddOnsOfADisabledButton) {
  std::vector<ProbeAddOn*> addOns;
  ProbeButton* button = MakeButton(&addOns);
  button->Disable();
  calls.clear();
  // Pressing and releasing are passed on without asking whether clicks are allowed, so add-ons can
  // react to touches on a disabled button.
  button->OnPointerDown();
  button->OnPointerUp();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"own.pressed", "below.pressed", "own.released", "below.released"}));
}

TEST_F(ButtonTest, AddOnsOfInactiveObjectsAreNotCollectedAndNeverVeto) {
  std::vector<ProbeAddOn*> addOns;
  ProbeButton* button = MakeButton(&addOns, false);
  // The child was inactive when the button woke, so it was not collected and its vote has no
  // effect on the button.
  addOns[1]->AllowClick(false);
  EXPECT_TRUE(button->CanClick());
  EXPECT_EQ(button->Components().size(), 1u);
}

TEST_F(ButtonTest, NestedButtonsOwnTheirAddOnsOnce) {
  auto* outer = engine.CreateObject("outer");
  outer->SetActive(false);
  auto* inner = engine.CreateObject("inner");
  // The inner button sits below the outer one, and both wake in the same SetActive call further
  // down.
  inner->transform().SetParent(&outer->transform());
  inner->AddComponent<ProbeAddOn>()->label = "innerAddOn";
  inner->AddComponent<ProbeButton>();
  auto* outerButton = outer->AddComponent<ProbeButton>();
  calls.clear();
  outer->SetActive(true);
  // The add-on lies below both buttons but belongs to the nearer one, so the outer button must not
  // collect it.
  EXPECT_EQ(outerButton->Components().size(), 0u);
  auto* innerButton = inner->GetComponent<ProbeButton>();
  calls.clear();
  innerButton->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"innerAddOn.allowed", "action"}));  // subscribed once
}

TEST_F(ButtonTest, DestroyedAddOnIsNoLongerCalled) {
  std::vector<ProbeAddOn*> addOns;
  ProbeButton* button = MakeButton(&addOns);
  // Destroyed on the spot, so the second pointer in the list is dangling from here on and must not
  // be used. The button has to have let go of the add-on before the next click.
  eng::DestroyImmediate(addOns[1]);
  calls.clear();
  button->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"own.allowed", "action"}));
}

TEST_F(ButtonTest, AddOnWithoutButtonReportsItsObject) {
  eng::LogCapture log;
  auto* addOn = engine.CreateObject("stray")->AddComponent<ProbeAddOn>();
  // Called by hand, since there is no button here that would prepare the add-on.
  addOn->Prepare();
  EXPECT_TRUE(log.ContainsPart("stray has no ButtonBase"));
}

}  // namespace

/*
 * Tests the buttons that run configured method calls, the button that passes its click on to
 * another, and the mesh of a hit zone. The method calls name a target object and a method; a small
 * target component counts how often it was hit. The click tests then differ in when the calls may
 * run: after a waiting time, on finger down in spite of a veto, or not at all.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "game/ui/buttons/ButtonComponent.h"
#include "game/ui/buttons/ButtonMethodCaller.h"
#include "game/ui/buttons/ButtonOnFingerDownMethodCaller.h"
#include "game/ui/buttons/ButtonReference.h"
#include "game/ui/buttons/HitZone.h"

namespace {

class CallTarget : public eng::Component {
  ENG_TYPE(CallTarget, eng::Component)
  int calls = 0;
  void Hit() { ++calls; }
  // Registers the method under a name so that it can be called by string. The name must match the
  // one used in Calls() below, or the count stays at 0.
  static void Methods(eng::MethodTable<CallTarget>& m) { m.Add("Hit", &CallTarget::Hit); }
};

class CountingUIButton : public UIButton {
  ENG_TYPE(CountingUIButton, UIButton)
  int actions = 0;
  void ClickAction() override { ++actions; }
};

struct ButtonsTest : ::testing::Test {
  eng::Engine engine;
  CallTarget* target = nullptr;
  void SetUp() override { target = engine.CreateObject("target")->AddComponent<CallTarget>(); }
  MethodCalls Calls() {
    MethodCalls calls;
    calls.calls.push_back({eng::Ref<eng::Object>(target), "Hit"});
    return calls;
  }
};

TEST_F(ButtonsTest, MethodCallerRefusesClicksForAWhileAfterEachEnabling) {
  auto* go = engine.CreateObject("caller");
  auto* caller = go->AddComponent<ButtonMethodCaller>();
  caller->activeTimeBeforeEnableClick = 1;
  caller->onClick = Calls();
  // In round r the click at 0.9 s falls within the 1 s wait and leaves the count at r; the one at
  // 1.1 s raises it to r + 1. Switching the object off and on must restart the wait, otherwise the
  // early click of the second round would count.
  for (int round = 0; round < 2; ++round) {
    engine.RunSeconds(0.9f);
    caller->Click();
    EXPECT_EQ(target->calls, round) << "round " << round;
    engine.RunSeconds(0.2f);
    caller->Click();
    EXPECT_EQ(target->calls, round + 1);
    go->SetActive(false);
    go->SetActive(true);
  }
}

TEST_F(ButtonsTest, FingerDownRunsItsActionsEvenWhenClicksAreVetoed) {
  auto* go = engine.CreateObject("down");
  go->SetActive(false);
  auto* veto = go->AddComponent<ButtonComponent>();
  auto* button = go->AddComponent<ButtonOnFingerDownMethodCaller>();
  button->onDown = Calls();
  go->SetActive(true);
  // The plain add-on serves only to vote against clicks. The press and its calls must come through
  // all the same.
  veto->AllowClick(false);
  int pressed = 0;
  button->OnPressed.Add([&] { ++pressed; });
  button->OnPointerDown();
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(target->calls, 1);
  button->Click();
  EXPECT_EQ(target->calls, 1) << "a click does nothing";
}

TEST_F(ButtonsTest, ReferenceForwardsTheClickAndDisablesItselfEvenWhenRefused) {
  // New objects for both cases, because the reference switches its own object off. In the second
  // case the other button refuses the click, and the reference still goes inactive.
  for (bool otherEnabled : {true, false}) {
    auto* other = engine.CreateObject("other")->AddComponent<CountingUIButton>();
    if (!otherEnabled) other->Disable();
    auto* go = engine.CreateObject("ref");
    auto* ref = go->AddComponent<ButtonReference>();
    ref->otherButton = other;
    ref->disableWhenClicked = true;
    ref->Click();
    EXPECT_EQ(other->actions, otherEnabled ? 1 : 0);
    EXPECT_FALSE(go->activeSelf());
  }
  auto* self = engine.CreateObject("self")->AddComponent<ButtonReference>();
  self->otherButton = self;
  // Passing means returning at all: a button that forwards to itself without a check would recurse
  // until the stack runs out.
  self->Click();  // no endless forwarding
}

TEST_F(ButtonsTest, HitZoneIsOneCentredQuadOfItsSizeInItsColour) {
  auto* go = engine.CreateObject("zone");
  auto* rect = go->AddComponent<eng::RectTransform>();
  rect->SetSizeDelta({40, 20});
  auto* zone = go->AddComponent<HitZone>();
  eng::UiMesh mesh;
  mesh.AddVertex({{1, 1}, {0, 0}, eng::Color::White()});  // cleared first
  zone->PopulateMesh(mesh);
  ASSERT_EQ(mesh.vertices.size(), 4u);
  // A size of 40 x 20 around the centre puts the corners at -20..20 and -10..10. They run from the
  // lower left over the upper left and upper right to the lower right.
  EXPECT_EQ(mesh.vertices[0].position, eng::Vec2(-20, -10));
  EXPECT_EQ(mesh.vertices[2].position, eng::Vec2(20, 10));
  EXPECT_EQ(mesh.vertices[1].uv, eng::Vec2(0, 1));
  // Fully transparent: the zone covers an area but shows nothing.
  EXPECT_EQ(mesh.vertices[3].color, eng::Color(0, 0, 0, 0));
  // Two triangles share the diagonal from corner 0 to corner 2. Together they cover 40 * 20 = 800.
  EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
  EXPECT_FLOAT_EQ(mesh.area(), 800);
}

}  // namespace

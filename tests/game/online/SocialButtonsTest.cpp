// The buttons of the social side: the internet gate, the share text pick, the feedback text and the
// shine cue as it stands.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Reachability.h"
#include "game/online/social/ButtonBetaFeedback.h"
#include "game/online/social/ButtonShareClip.h"
#include "game/support/FakeResources.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/ButtonAttentionShine.h"
#include "game/ui/buttons/ButtonNeedsInternetConnection.h"
#include "game/ui/buttons/UIButton.h"

namespace {

// Counts the clicks that get through; a refused click leaves the count as it was.
class SocialTestButton : public UIButton {
  ENG_TYPE(SocialTestButton, UIButton)
  int actions = 0;
  void ClickAction() override { ++actions; }
};

struct SocialButtonsTest : ::testing::Test {
  test::FakeResources resources;
  eng::Engine engine;
  eng::GameObject* go = nullptr;
  int activates = 0, deactivates = 0;

  void SetUp() override { UI::SetSettings(nullptr); }
  // The reachability and the UI settings are global and would otherwise carry over into the next
  // test.
  void TearDown() override {
    UI::SetSettings(nullptr);
    eng::Reachability::Set(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // Call this before Wake, which works on the object stored here. It stays inactive in between, so
  // a test can add the components that should wake together with the button.
  eng::GameObject* Object() {
    go = engine.CreateObject("button");
    go->SetActive(false);
    return go;
  }
  SocialTestButton* Wake() {
    auto* button = go->AddComponent<SocialTestButton>();
    // Both handlers are added before the object is switched on, because a button waking offline
    // raises DeActivate during that very call.
    button->Activate.Add([this] { ++activates; });
    button->DeActivate.Add([this] { ++deactivates; });
    go->SetActive(true);
    return button;
  }
};

TEST_F(SocialButtonsTest, AButtonThatNeedsTheInternetFollowsTheConnection) {
  eng::Reachability::Set(eng::NetworkReachability::NotReachable);
  Object()->AddComponent<ButtonNeedsInternetConnection>();
  auto* button = Wake();
  EXPECT_EQ(deactivates, 1) << "a button that wakes up offline raises DeActivate at once";
  button->Click();
  EXPECT_EQ(button->actions, 0);
  eng::Reachability::Set(eng::NetworkReachability::ReachableViaCarrierDataNetwork);
  // A change of connection may take up to about a second to be noticed, so the test waits 1.1
  // seconds before it looks at the events.
  engine.RunSeconds(1.1f);
  EXPECT_EQ(activates, 1);
  button->Click();
  EXPECT_EQ(button->actions, 1);
  eng::Reachability::Set(eng::NetworkReachability::NotReachable);
  engine.RunSeconds(1.1f);
  EXPECT_EQ(deactivates, 2);
  EXPECT_FALSE(button->IsEnabled());
}

// The limits lie at the thirds: 0.33, 0.34 and 0.67 times three are 0.99, 1.02 and 2.01, giving 0,
// 1 and 2. For 1.0 the same sum gives 3, one past the last text, and the index has to stay at 2.
TEST(ShareClipText, ARandomValuePicksOneOfThreeTextsAndOnePicksTheThird) {
  const struct {
    float value;
    int index;
  } cases[] = {{0.0f, 0}, {0.33f, 0}, {0.34f, 1}, {0.67f, 2}, {0.9999f, 2}, {1.0f, 2}};
  for (const auto& c : cases) EXPECT_EQ(ButtonShareClip::ShareTextIndex(c.value), c.index) << c.value;
}

TEST(BetaFeedbackText, VersionAndSystemAreFilledIn) {
  eng::Platform::SetAppVersion("2.3.4");
  // The version tag stands in the text twice, so replacing just its first occurrence would fail
  // here.
  EXPECT_EQ(ButtonBetaFeedback::GetText("v[VERSION] on [SYSTEM], [VERSION]"),
            "v2.3.4 on " + eng::Platform::operatingSystem() + ", 2.3.4");
  // The version is global too, so it is set again for the tests that follow.
  eng::Platform::SetAppVersion("1.0.0");
}

TEST_F(SocialButtonsTest, TheShineCueKeepsOneRoutineThatIsNotStartedAgainAfterAPress) {
  auto* shine = Object()->AddComponent<ButtonAttentionShine>();
  auto* button = Wake();
  engine.Frame();
  EXPECT_TRUE(shine->IsLookingForAttention());
  EXPECT_TRUE(shine->IsShineActive());
  EXPECT_TRUE(shine->HasShineRoutine());
  button->Pressed();
  EXPECT_FALSE(shine->IsShineActive());
  button->Disable();
  button->Enable();  // looking again: the cue marks the shine, its routine stays stopped
  engine.RunSeconds(1.3f);
  EXPECT_TRUE(shine->IsLookingForAttention());
  EXPECT_TRUE(shine->IsShineActive());
}

}  // namespace

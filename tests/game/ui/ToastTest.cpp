/*
 * Runs toasts against templates built in code and a clock moved by hand. A text request goes
 * through the manager's basic toast, a typed one through its toast list, and both end in the list
 * of current toasts, which holds one per type. A request for a type already up goes to the live
 * toast, which restarts and takes the new content. The fixture fills in all templates before it
 * asks for the manager, and each timing expectation counts simulated seconds from the request
 * before it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/support/FakeUiSettings.h"
#include "game/ui/notifications/BasicToast.h"
#include "game/ui/notifications/ToastManager.h"
#include "game/ui/animation/UIScaleAnimation.h"

namespace {

// A toast of a second kind, for the type table.
class BadgeToast : public TimedToast {
  ENG_TYPE(BadgeToast, TimedToast)
  int resets = 0;
  int updates = 0;
  // The two counters record the calls that a repeated request makes on the badge already up.
  void ResetAnimation() override { ++resets; }
  void UpdateContent(OverlayToast*) override { ++updates; }
};

// Runs of spaces and line breaks count as one gap, and leading or trailing ones add no word: the
// third case still has 3 words, so 3 * 0.3 = 0.9 s.
TEST(OverlayToast, ReadTimeIsThreeTenthsOfASecondPerWord) {
  struct Case {
    const char* sentence;
    float seconds;
  } cases[] = {{"", 0},
               {"Not enough coins", 0.9f},
               {"  Not  enough\r\ncoins ", 0.9f},
               {"one two three four five six seven eight nine ten eleven twelve", 3.6f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(OverlayToast::GetReadTimeForString(c.sentence), c.seconds) << c.sentence;
}

// A toast manager template with a basic toast (a container that scales in and out, 0.2 s each way)
// and a badge toast.
struct ToastTest : ::testing::Test {
  test::FakeResources resources;
  test::FakeUiSettings ui{resources, 0.2f, 0.2f};
  eng::Engine engine;
  ToastManager* manager = nullptr;

  void SetUp() override {
    eng::GameObject& basic = resources.AddTemplate("BasicToast");
    auto* toast = basic.AddComponent<BasicToast>();
    toast->dismissTime = 2;
    auto* controller = basic.AddComponent<UIAnimationController>();
    // With this on, the controller would hide and show its elements by itself on start.
    controller->showOnStart = false;
    toast->animationController = controller;
    auto container = eng::Engine::CreateDetached("Container");
    toast->_container = container->AddComponent<eng::RectTransform>();
    container->AddComponent<UIScaleAnimation>();
    controller->uiAnimations.emplace_back(container->AddComponent<UIShowHideAnimation>());
    auto label = eng::Engine::CreateDetached("Text");
    toast->text = label->AddComponent<eng::Text>();
    // The label goes in before the container is handed over, because container must not be used
    // after its own move below.
    container->AdoptDetachedChild(std::move(label));
    basic.AdoptDetachedChild(std::move(container));

    eng::GameObject& badge = resources.AddTemplate("BadgeToast");
    badge.AddComponent<BadgeToast>()->dismissTime = 1;

    auto* templ = resources.AddTemplate("ToastManager").AddComponent<ToastManager>();
    templ->logging = Manager::Logging::None;
    templ->basicToast = &basic;
    // The null entry stands before the badge, so a lookup by type has to get past it.
    templ->_toasts = {&basic, nullptr, &badge};
    manager = ToastManager::script();
  }
  // Counts toasts in the scene, not in the manager's list, so a copy that was dropped or never
  // registered would show up here too. Templates are not counted.
  int Live() const { return static_cast<int>(eng::FindObjectsOfType<OverlayToast>().size()); }
};

TEST_F(ToastTest, BasicToastStaysForItsReadTimeButNeverLessThanItsDismissTime) {
  auto* shortOne = dynamic_cast<BasicToast*>(manager->ShowToast("Not enough coins"));
  ASSERT_NE(shortOne, nullptr);
  // Three words need 0.9 s, less than the template's 2 s, so the 2 s stay.
  EXPECT_FLOAT_EQ(shortOne->dismissTime, 2);
  EXPECT_EQ(shortOne->GetText(), "Not enough coins");
  engine.RunSeconds(2.1f);  // closed at 2 s, hidden 0.2 s later, then destroyed
  EXPECT_EQ(Live(), 1);
  engine.RunSeconds(0.2f);
  EXPECT_EQ(Live(), 0);
  EXPECT_TRUE(manager->CurrentToasts().empty()) << "unregistered when destroyed";

  auto* longOne = dynamic_cast<BasicToast*>(
      manager->ShowToast("one two three four five six seven eight nine ten eleven twelve"));
  // Twelve words need 12 * 0.3 = 3.6 s, more than 2 s, so the read time replaces the dismiss time.
  EXPECT_FLOAT_EQ(longOne->dismissTime, 3.6f);
}

TEST_F(ToastTest, ARepeatedRequestRestartsAndUpdatesTheLiveToast) {
  OverlayToast* first = manager->ShowToast("First message");
  engine.RunSeconds(1.5f);
  OverlayToast* second = manager->ShowToast("Second");
  EXPECT_EQ(second, first) << "the live toast answers";
  // Gives the surplus copy a frame to be destroyed before the count.
  engine.Frame();
  EXPECT_EQ(Live(), 1) << "the new copy is dropped";
  EXPECT_EQ(dynamic_cast<BasicToast*>(first)->GetText(), "Second");
  engine.RunSeconds(1.5f);  // 3 s in all: the first timer would have closed it by now
  EXPECT_EQ(manager->CurrentToasts().size(), 1u);
  // The restart at 1.5 s moves the close to 3.5 s and the end of the hide to 3.7 s; this run ends
  // just after 3.8 s.
  engine.RunSeconds(0.8f);  // restarted for 2 s, then 0.2 s of hiding
  EXPECT_EQ(Live(), 0);
}

TEST_F(ToastTest, ToastsByTypeAreKeptOnePerTypeAndUnknownTypesAreNone) {
  auto* badge = manager->GetToast<BadgeToast>();
  ASSERT_NE(badge, nullptr);
  manager->ShowToast(badge);
  manager->ShowToast("Beside a badge");
  EXPECT_EQ(manager->CurrentToasts().size(), 2u) << "one per type";
  auto* again = manager->GetToast<BadgeToast>();
  // The answer is the badge shown first, whichever object the lookup handed out. After two shows
  // each counter stands at 1, so just one of them restarted the toast.
  EXPECT_EQ(manager->ShowToast(again), badge);
  EXPECT_EQ(badge->resets, 1);
  EXPECT_EQ(badge->updates, 1);

  eng::LogCapture log;
  // The template switched logging off; the message below needs it on.
  manager->logging = Manager::Logging::Console;
  // TimedToast is the base of BadgeToast, yet asking for it finds nothing: the lookup wants the
  // exact type.
  EXPECT_EQ(manager->GetToast<TimedToast>(), nullptr);
  EXPECT_TRUE(log.ContainsPart("The toast you are looking for does not exist"));

  manager->RemoveToast(badge);  // no controller: closes at once
  engine.Frame();
  // The basic toast remains. Hardly any time has run, so the badge's own 1 s timer cannot be what
  // removed it.
  EXPECT_EQ(manager->CurrentToasts().size(), 1u);
  manager->RemoveToast(badge);  // not live any more: nothing
}

}  // namespace

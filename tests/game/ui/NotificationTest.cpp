/*
 * Follows notifications from a manager or a sender through growing, showing and shrinking until
 * they are gone. The manager copies a hidden default, fills in the text and colours, and the copy
 * then runs its own timing as the engine advances. The tests step through that timing, hide copies
 * at awkward moments and switch language midway. Growing starts one frame after a copy starts, and
 * a shrink takes 0.7 s, which explains most of the waits.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "game/ui/notifications/NotificationManager.h"
#include "game/ui/notifications/NotificationSender.h"

namespace {

// A scene manager with a default notification below it: a container with a background, an icon and
// a text.
struct NotificationTest : ::testing::Test {
  eng::Engine engine;
  NotificationManager* manager = nullptr;
  Notification* prototype = nullptr;

  void SetUp() override {
    auto* root = engine.CreateObject("Notifications");
    root->AddComponent<eng::RectTransform>();
    auto* go = engine.CreateObject("Notification");
    go->transform().SetParent(&root->transform());
    prototype = go->AddComponent<Notification>();
    auto* container = engine.CreateObject("Container");
    container->transform().SetParent(&go->transform());
    prototype->_container = container->AddComponent<eng::RectTransform>();
    prototype->_backgroundImages = {eng::Ref<eng::Graphic>(container->AddComponent<eng::Image>())};
    auto* icon = engine.CreateObject("Icon");
    icon->transform().SetParent(&container->transform());
    prototype->_image = icon->AddComponent<eng::Image>();
    auto* label = engine.CreateObject("Text");
    label->transform().SetParent(&container->transform());
    prototype->_text = label->AddComponent<eng::Text>();
    // Black and opaque, so a test can see the text go transparent in the hidden frame and get this
    // very colour back.
    prototype->_text->SetColor({0, 0, 0, 1});
    manager = root->AddComponent<NotificationManager>();
    manager->_defaultNotification = prototype;
    // Adding the component came before its reference was set, so the set-up is run again here.
    // This is also what hides the default.
    manager->OnCreate();  // as when the scene loads with the reference set
  }
  // The hidden default is not counted, so one shown copy gives 1 and none gives 0.
  int Live() const { return static_cast<int>(eng::FindObjectsOfType<Notification>().size()); }
  // Measures with font "default" at size 36, which must match the label for the expected container
  // widths to hold.
  static float Width(const std::string& text) {
    return eng::TextMeasurer::Current().Measure(text, "default", 36).x;
  }
};

TEST_F(NotificationTest, ManagerFillsInACopyUnderItselfAndKeepsTheDefaultHidden) {
  EXPECT_FALSE(prototype->gameObject().activeSelf());
  // A negative show time asks for the default's 2 s, while 0 is a real value and is kept.
  struct Case {
    float showTime, expected;
  } cases[] = {{-1, 2}, {0, 0}, {5, 5}};
  for (const Case& c : cases) {
    Notification* n = manager->Show("Hello", "", {0, 1, 0, 1}, {1, 0, 0, 1}, c.showTime);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->showTime, c.expected) << "show time " << c.showTime;
    EXPECT_EQ(n->transform().parent(), &manager->transform());
    EXPECT_TRUE(n->gameObject().activeSelf());
    EXPECT_EQ(n->_text->text(), "Hello");
    EXPECT_EQ(n->_backgroundImages[0]->color(), eng::Color(0, 1, 0, 1));
    EXPECT_EQ(n->_image->color(), eng::Color(1, 0, 0, 1));
  }
  Notification* test = manager->TestNotification();
  EXPECT_EQ(test->_text->text(), "Test");
  EXPECT_EQ(test->_backgroundImages[0]->color(), eng::Color(1, 0, 0, 1));
}

TEST_F(NotificationTest, GrowsAfterAHiddenFrameThenShrinksAndGoesAfterItsShowTime) {
  Notification* n = manager->Show("Hello", "", eng::Color::White(), eng::Color::White(), 1);
  engine.Frame();  // starts: renders hidden while the text measures
  EXPECT_FALSE(n->_image->enabled());
  EXPECT_EQ(n->_text->color().a, 0);
  engine.Frame();
  EXPECT_TRUE(n->_image->enabled());
  EXPECT_EQ(n->_text->color(), eng::Color(0, 0, 0, 1));
  // The width is that of the measured text plus 180, and the height is 120.
  EXPECT_EQ(n->ShowSizeDelta(), eng::Vec2(Width("Hello") + 180, 120));
  engine.RunSeconds(0.8f);
  EXPECT_EQ(n->_container->sizeDelta(), n->ShowSizeDelta());
  EXPECT_EQ(n->_container->transform().localScale(), eng::Vec2(1, 1)) << "the punch ends where it began";
  engine.RunSeconds(0.5f);  // 1 s after growing: shrinking
  EXPECT_EQ(Live(), 1);
  // Now 2.1 s after growing began. The shrink started at 1 s and takes 0.7 s, so the copy went at
  // about 1.7 s.
  engine.RunSeconds(0.8f);
  EXPECT_EQ(Live(), 0);
}

TEST_F(NotificationTest, WithoutAutoHideItStaysUntilHiddenAndHideRestartsTheShrink) {
  prototype->autoHide = false;
  Notification* n = manager->Show("Stay", "", eng::Color::White(), eng::Color::White());
  engine.RunSeconds(5);
  EXPECT_EQ(Live(), 1);
  n->Hide();
  engine.RunSeconds(0.5f);
  n->Hide();  // starts over: 0.7 s from here
  // One second after the first Hide(), which alone would have ended it at 0.7 s. It is still there
  // because the second call, 0.5 s ago, began the shrink anew. The next 0.3 s take it past that
  // end.
  engine.RunSeconds(0.5f);
  EXPECT_EQ(Live(), 1);
  engine.RunSeconds(0.3f);
  EXPECT_EQ(Live(), 0);
}

TEST_F(NotificationTest, HideInTheFirstFrameIsNotUndoneByTheShowRoutine) {
  prototype->autoHide = false;
  Notification* n = manager->Show("Gone", "", eng::Color::White(), eng::Color::White());
  // Leaves the show routine halfway, waiting to grow. If Hide() did not stop it, it would go on to
  // grow the copy, and with autoHide off nothing would remove it.
  engine.Frame();  // the show routine waits for its frame
  n->Hide();
  engine.RunSeconds(1);
  EXPECT_EQ(Live(), 0);
}

TEST_F(NotificationTest, SenderSendsTheTranslationOrNullAndHidesWhatItSent) {
  eng::Localization texts;
  texts.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "en", "terms": [
      {"term": "Hints/Push", "text": "Swipe to push"}]}})",
                  "test");
  struct Case {
    // A term without a translation is sent as the literal text "NULL", not as an empty
    // notification or the term itself.
    std::string term, shown;
  } cases[] = {{"Hints/Push", "Swipe to push"}, {"Hints/Missing", "NULL"}};
  for (const Case& c : cases) {
    auto* sender = engine.CreateObject("hint")->AddComponent<NotificationSender>();
    sender->message = c.term;
    sender->showTime = 3;
    engine.Frame();  // sends when it starts
    ASSERT_NE(sender->LastNotification(), nullptr);
    EXPECT_EQ(sender->LastNotification()->_text->text(), c.shown);
    EXPECT_EQ(sender->LastNotification()->showTime, 3);
  }
  // The two copies from the loop are still out, with 3 s to show, so the count is compared with
  // this one and not with 0.
  int before = Live();
  auto* sender = engine.CreateObject("hint")->AddComponent<NotificationSender>();
  sender->Hide();  // nothing sent yet: nothing to hide
  engine.Frame();
  EXPECT_EQ(Live(), before + 1);
  sender->Hide();
  // Covers the 0.7 s shrink but ends well before the loop's copies run out, so just the sender's
  // own goes.
  engine.RunSeconds(0.8f);
  EXPECT_EQ(Live(), before);
}

// A language switch while the sender's notification is out: the text follows at any moment, the
// container fits it once grown, and neither the show time nor the shrink is restarted or undone.
TEST_F(NotificationTest, TheSentNotificationFollowsALanguageSwitchAndStillGoesOnTime) {
  eng::Localization texts;
  texts.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "en", "terms": [
      {"term": "Menu/Courage", "text": "Go"}]}})", "test");
  texts.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "zh-CN", "terms": [
      {"term": "Menu/Courage", "text": "Go go go go"}]}})", "test");
  const float switchAt[] = {0.0f, 1.0f, 3.2f};  // growing, shown, shrinking
  for (float at : switchAt) {
    SCOPED_TRACE(at);
    // The round before ended in Chinese, so the language is set back for the sender to start with
    // the short text.
    texts.SetLanguageAndCode("English", "en", false);
    auto* sender = engine.CreateObject("courage")->AddComponent<NotificationSender>();
    sender->message = "Menu/Courage";
    sender->showTime = 3;
    engine.Frame();
    // A Ref turns false once its object is destroyed, which the last check needs. A plain pointer
    // would be left dangling.
    eng::Ref<Notification> note(sender->LastNotification());
    ASSERT_TRUE(note);
    engine.RunSeconds(at);
    texts.SetLanguageAndCode("Simplified Chinese", "zh-CN", false);
    sender->Translate();  // as the language manager does after the switch
    EXPECT_EQ(note->_text->text(), "Go go go go");
    // Checked just for the switch at 1 s, when the container has grown and is at rest. At the
    // other two moments its size is still changing.
    if (at == 1.0f) EXPECT_FLOAT_EQ(note->_container->sizeDelta().x, Width("Go go go go") + 180);
    // Whatever the switch time, the run totals 3.75 s: for 3.2 s it adds 0.55 s. Showing for 3 s
    // and shrinking for 0.7 s needs 3.7 s, so a switch that restarted either would leave the
    // notification alive here.
    engine.RunSeconds(3.0f - at + 0.75f);
    EXPECT_FALSE(note) << "gone after its show time and the shrink";
    eng::Destroy(&sender->gameObject());
    engine.Frame();
  }
}

}  // namespace

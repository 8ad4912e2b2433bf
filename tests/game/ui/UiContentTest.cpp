/*
 * Loads the real UI content in place of built templates and checks that settings, toasts,
 * notifications and buttons work as shipped. The fixture makes the content the global resource
 * source and clears the settings on both sides of each test. The scene tests capture the log
 * first, then create their objects and let time run, so errors from waking up or updating are
 * caught as well.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "game/economy/ContentResources.h"
#include "game/ui/notifications/BasicToast.h"
#include "game/ui/buttons/ButtonBase.h"
#include "game/ui/notifications/NotificationManager.h"
#include "game/ui/notifications/ToastManager.h"
#include "game/ui/UI.h"
#include "game/ui/UISettings.h"

namespace {

// The shipped UI content, served as the game's resources.
struct UiContentTest : ::testing::Test {
  eng::Engine engine;
  eng::ContentDatabase content;
  // Declared after the content because it is built on it; members are set up in this order.
  ContentResources resources{content};
  void SetUp() override {
    Resources::SetSource(&resources);
    // Clears any settings left from before, so the next request loads them from the source just
    // set.
    UI::SetSettings(nullptr);
  }
  void TearDown() override {
    // Both globals are cleared while the members still exist; the source would otherwise point at
    // a destroyed object in the next test.
    UI::SetSettings(nullptr);
    Resources::SetSource(nullptr);
  }
  template <class T>
  int Live() const {
    return static_cast<int>(eng::FindObjectsOfType<T>().size());
  }
};

TEST_F(UiContentTest, SettingsShipEveryDefault) {
  UISettings* settings = UI::settings();
  ASSERT_NE(settings, nullptr);
  EXPECT_NE(settings->defaultTimingData, nullptr);
  EXPECT_NE(settings->defaultHideTimingData, nullptr);
  EXPECT_NE(settings->defaultEasingData, nullptr);
  EXPECT_NE(settings->defaultHideEasingData, nullptr);
  EXPECT_NE(settings->defaultYesSound, nullptr);
  EXPECT_NE(settings->defaultNoSound, nullptr);
}

TEST_F(UiContentTest, TheBasicToastTemplateShowsAMessageAndLeaves) {
  eng::LogCapture log;
  // The reference turns false when the toast is destroyed, so it can be tested after time has run,
  // unlike a plain pointer.
  eng::Ref<BasicToast> basic(
      dynamic_cast<BasicToast*>(ToastManager::script()->ShowToast("Not enough coins")));
  ASSERT_TRUE(basic);
  engine.RunSeconds(0.5f);
  ASSERT_TRUE(basic) << "still up";
  EXPECT_EQ(basic->GetText(), "Not enough coins");
  EXPECT_EQ(basic->_container->transform().localScale(), eng::Vec2(1, 1)) << "grown in";
  // 2.5 s in all, past the 2.3 s the toast needs to close and hide.
  engine.RunSeconds(2.0f);  // 2 s shown, 0.3 s of hiding
  EXPECT_EQ(Live<OverlayToast>(), 0);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(UiContentTest, TheNotificationsTemplateGrowsANotificationAndRemovesIt) {
  eng::LogCapture log;
  // The manager lives inside this template, so the copy has to exist before script() is asked for
  // it.
  eng::Instantiate(*content.FindTemplate("Notifications"));
  NotificationManager* manager = NotificationManager::script();
  ASSERT_NE(manager, nullptr);
  eng::Ref<Notification> n(
      manager->Show("A new skin", "sprites/IconCircle.json", {0.2f, 0.6f, 1, 1}, eng::Color::White()));
  ASSERT_TRUE(n);
  engine.RunSeconds(1);
  ASSERT_TRUE(n) << "still up";
  // Fully grown after 1 s: the container has reached the size worked out for this text.
  EXPECT_EQ(n->_container->sizeDelta(), n->ShowSizeDelta());
  // Wider than the padding alone, so the text itself was measured.
  EXPECT_GT(n->ShowSizeDelta().x, Notification::TEXT_PADDING);
  engine.RunSeconds(2);
  EXPECT_EQ(Live<Notification>(), 0) << "the default template stays inactive, the copy is gone";
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0) << "a vector icon keeps its size without a warning";
}

TEST_F(UiContentTest, TheButtonTemplatesWakeUpWithTheirAddOns) {
  eng::LogCapture log;
  for (const char* name : {"ui/ButtonMethodCaller", "ui/ButtonClose", "ui/ButtonAttention", "ui/HitZone"}) {
    SCOPED_TRACE(name);
    eng::GameObject* templ = content.FindTemplate(name);
    ASSERT_NE(templ, nullptr);
    eng::GameObject* button = eng::Instantiate(*templ);
    ASSERT_NE(button->GetComponent<ButtonBase>(), nullptr);
    // The hit zone is the one template here that need not have add-ons.
    if (std::string(name) != "ui/HitZone") {
      EXPECT_FALSE(button->GetComponent<ButtonBase>()->Components().empty()) << "the add-ons are collected";
    }
  }
  // Gives the buttons time to start and update, so that late errors reach the log as well.
  engine.RunSeconds(1);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

}  // namespace

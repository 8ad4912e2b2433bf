/*
 * Runs the publisher's small screen pieces on the test engine: the more-games button with its red
 * badge, the loading pop-up and the spinner. The badge compares an online number with the one
 * stored in the preferences; it shows while the online number is higher, and a click stores that
 * number and hides it. RedPotManager keeps state for the length of a run, so the fixture resets it
 * around each test, and a test resets it to play a later run.
 */
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "game/publisher/ButtonMoreGame.h"
#include "game/publisher/PopLoading.h"
#include "game/publisher/RedPotManager.h"
#include "game/publisher/VindleStatsBridge.h"
#include "game/support/FakeResources.h"
#include "tests/game/publisher/PublisherTestSupport.h"

namespace {

using publishertest::Lines;

struct PublisherScreensTest : publishertest::PublisherTest {
  eng::RecordingUrlOpener opener;
  PublisherScreensTest() {
    StartPublisher();
    RedPotManager::ResetRun();
    eng::Platform::SetUrlOpener(&opener);
  }
  // This body runs before the members are destroyed, so the platform lets go of the opener while
  // it still exists.
  ~PublisherScreensTest() override {
    eng::Platform::SetUrlOpener(nullptr);
    RedPotManager::ResetRun();
  }
  void ServeMoreGames(const std::string& value) {
    services.eventStats.ServeConfig({{"getmoregames", value}});
    VindleStatsBridge::initOnlineConfig();
    engine.RunFrames(2);
  }
  // The object stays inactive until the badge is assigned, so that the button is first enabled
  // with its red reference in place.
  ButtonMoreGame* MakeButton() {
    eng::GameObject* go = engine.CreateObject("MoreGames");
    go->SetActive(false);
    auto* button = go->AddComponent<ButtonMoreGame>();
    eng::GameObject* badge = engine.CreateObject("red");
    badge->transform().SetParent(&go->transform());
    button->red.Reset(badge);
    go->SetActive(true);
    return button;
  }
};

TEST_F(PublisherScreensTest, TheBadgeShowsUntilClickedAndAgainWhenTheOnlineValueRises) {
  ButtonMoreGame* button = MakeButton();
  EXPECT_TRUE(button->red->activeSelf());  // default online value 1 > stored 0
  Forget();
  button->Click();
  EXPECT_FALSE(button->red->activeSelf());
  EXPECT_EQ(eng::Prefs::GetInt(RedPotManager::FLAG_KEY), 1);
  EXPECT_EQ(Collect().analytics, Lines{"getmoreskin_clickred"});
  Forget();
  // With the badge already gone the same button reports a different event, which separates clicks
  // drawn by the badge from the player's own.
  button->Click();
  EXPECT_EQ(Collect().analytics, Lines{"getmoreskin_clickinitiative"});
  EXPECT_EQ(opener.opened.size(), 0u);  // the empty address is refused, never opened

  // A later run with the value raised: shown once more.
  RedPotManager::ResetRun();
  // The first click stored 1, so a served 2 is higher and brings the badge back; clicking then
  // stores 2.
  ServeMoreGames("2");
  ButtonMoreGame* again = MakeButton();
  EXPECT_TRUE(again->red->activeSelf());
  again->Click();
  EXPECT_FALSE(again->red->activeSelf());
  EXPECT_EQ(eng::Prefs::GetInt(RedPotManager::FLAG_KEY), 2);
}

TEST_F(PublisherScreensTest, ANonNumericOnlineValueReadsAsOne) {
  ServeMoreGames("lots");
  // "lots" is read as 1, which is above the stored 0, so the badge shows, and the click stores 1.
  EXPECT_TRUE(RedPotManager::Instance()->BoolRedPodShow());
  RedPotManager::Instance()->RedClick();
  EXPECT_EQ(eng::Prefs::GetInt(RedPotManager::FLAG_KEY), 1);
  EXPECT_TRUE(log.ContainsPart("getmoregames is not a number"));
}

TEST_F(PublisherScreensTest, TheLoadingPopUpIsMadeOnceReusedAndCloseWithoutOneDoesNothing) {
  PopLoading::Close();  // nothing to close
  EXPECT_EQ(PopLoading::Instance(), nullptr);
  test::FakeResources resources;
  // Show builds the pop-up from the template at this path, so the template must be registered
  // before the first Show.
  resources.AddTemplate(PopLoading::TEMPLATE_PATH).AddComponent<PopLoading>();
  PopLoading::Show();
  PopLoading* popup = PopLoading::Instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  PopLoading::Close();
  EXPECT_FALSE(popup->gameObject().activeSelf());
  PopLoading::Show();
  // Close only deactivates the object, so the second Show finds the same instance and activates it
  // again.
  EXPECT_EQ(PopLoading::Instance(), popup);
  EXPECT_TRUE(popup->gameObject().activeSelf());
}

TEST_F(PublisherScreensTest, RotateTurnsClockwiseByItsSpeedEachFrame) {
  auto* rotate = engine.CreateObject("spinner")->AddComponent<Rotate>();
  rotate->speed = 3;
  engine.RunFrames(4);
  // Four frames at speed 3 give 12 degrees, and clockwise is the negative direction.
  EXPECT_FLOAT_EQ(rotate->transform().localRotation(), -12.0f);
}

}  // namespace

// Screens and claim buttons that must end or grant exactly once: the message's closed callback
// only on a dismissal that closes, a confirmation without purchase animations, a claim button
// tapped twice, a reward screen whose claim comes before its minimum dismiss time, and the logo
// intro, closed by its interlude's end (at once when it has nothing to play).
#include <gtest/gtest.h>

#include "game/progression/rewards/ClaimRewardButton.h"
#include "game/progression/rewards/RewardCurrency.h"
#include "game/support/ProgressionFixture.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/screens/OverlayBossReward.h"
#include "game/ui/overlays/screens/OverlayConfirm.h"
#include "game/ui/overlays/screens/OverlayMessage.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "game/ui/menu/IntroBreaker.h"
#include "game/ui/overlays/screens/OverlayLogoIntro.h"

namespace {

struct ScreensEndOnceTest : test::ProgressionFixture {
  void TearDown() override {
    engine.Shutdown();
    ProgressionFixture::TearDown();
  }
  template <class T>
  T* Screen(const std::string& name) {
    eng::GameObject* object = engine.CreateObject(name);
    T* screen = object->AddComponent<T>();
    OverlayManager::script()->AddOverlay(screen);
    return screen;
  }
};

TEST_F(ScreensEndOnceTest, TheMessageRunsItsClosedCallbackOnlyWhenADismissalCloses) {
  auto* message = Screen<OverlayMessage>("OverlayMessage");
  message->minDismissTime = 1;
  int closed = 0;
  message->SetMessageClosed([&] { ++closed; });
  for (int i = 0; i < 3; ++i) message->Dismiss();  // too early: stays open, runs nothing
  EXPECT_TRUE(message->IsOpen());
  EXPECT_EQ(closed, 0);
  engine.RunSeconds(1.1f);
  message->Dismiss();
  message->Dismiss();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(message->IsOpen());
}

TEST_F(ScreensEndOnceTest, AConfirmationWithoutPurchaseAnimationsConfirmsOnceAndCancelsNothing) {
  auto* confirm = Screen<OverlayConfirm>("OverlayConfirm");
  int confirmed = 0, cancelled = 0, closed = 0;
  confirm->Confirm.Add([&] { ++confirmed; });
  confirm->Cancel.Add([&] { ++cancelled; });
  confirm->Closed.Add([&](Overlay*) { ++closed; });
  confirm->Confirmed();
  confirm->Confirmed();
  confirm->Cancelled();
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(closed, 1);
}

TEST_F(ScreensEndOnceTest, AClaimButtonGrantsOncePerOffer) {
  auto& gold = MakeReward<RewardCurrency>("gold", 25);
  gold._currency = &coins;
  Rewards& bundle = Asset<Rewards>("bundle");
  bundle._rewards = {&gold};
  eng::GameObject* object = engine.CreateObject("Claim");
  auto* button = object->AddComponent<ClaimRewardButton>();
  button->multiplier = 2;
  button->claimRatio = 0.5f;
  int claims = 0;
  button->Claimed.Add([&](ClaimRewardButton*) { ++claims; });
  button->SetRewards(&bundle);
  button->Click();
  button->Click();  // a double tap
  EXPECT_EQ(coins.Amount(), 25);
  EXPECT_EQ(claims, 1);
  button->SetRewards(&bundle);  // the screen offers it again
  button->Click();
  EXPECT_EQ(coins.Amount(), 50);
  EXPECT_EQ(claims, 2);
}

TEST_F(ScreensEndOnceTest, ARewardScreenClosesAfterItsClaimEvenBeforeItsMinimumDismissTime) {
  auto& gold = MakeReward<RewardCurrency>("gold", 50);
  gold._currency = &coins;
  Rewards& chest = Asset<Rewards>("chest");
  chest._rewards = {&gold};
  eng::GameObject* object = engine.CreateObject("OverlayBossReward");
  object->AddComponent<Sequence>();
  auto* screen = object->AddComponent<OverlayBossReward>();
  screen->rewards = &chest;
  screen->minDismissTime = 30;
  int dismissed = 0;
  screen->Dismissed.Add([&](Overlay*) { ++dismissed; });
  OverlayManager::script()->AddOverlay(screen);
  eng::Ref<OverlayBossReward> alive(screen);
  engine.RunFrames(4);  // no gain animation: the sequence ends at once and the chest is claimed
  EXPECT_EQ(coins.Amount(), 50);
  EXPECT_EQ(dismissed, 1);
  engine.Frame();
  EXPECT_FALSE(alive) << "closed and destroyed, not left open after the claim";
  EXPECT_EQ(coins.Amount(), 50);
}

TEST_F(ScreensEndOnceTest, TheLogoIntroEndsWithItsInterludeAndAtOnceWithoutOne) {
  eng::AnimationClip& clip = Asset<eng::AnimationClip>("LogoIntro");
  clip.length = 3;
  eng::GameObject* logo = engine.CreateObject("Logo");
  logo->AddComponent<eng::Animation>()->clip = &clip;
  auto* breaker = logo->AddComponent<IntroBreaker>();
  eng::Ref<OverlayLogoIntro> intro(engine.CreateObject("OverlayLogoIntro")->AddComponent<OverlayLogoIntro>());
  intro->_breaker.Reset(breaker);
  int closed = 0;
  intro->Closed.Add([&](Overlay*) { ++closed; });
  OverlayManager::script()->AddOverlay(intro.Get());
  EXPECT_TRUE(intro->IsOpen()) << "open while the interlude plays";
  breaker->AnimationDone();
  breaker->AnimationDone();
  EXPECT_EQ(closed, 1);

  // Nothing to play: the screen closes at once instead of covering the menu for good.
  eng::Ref<OverlayLogoIntro> bare(engine.CreateObject("OverlayLogoIntro")->AddComponent<OverlayLogoIntro>());
  breaker->gameObject().SetActive(false);
  OverlayManager::script()->AddOverlay(bare.Get());
  EXPECT_FALSE(bare && bare->IsOpen());
  engine.Frame();
  EXPECT_FALSE(bare);
}

}  // namespace

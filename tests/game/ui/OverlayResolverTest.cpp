// The overlay resolver and its conditions on screens built in code: walk order one candidate per
// frame, the walk that follows a close, a resolve that arrives during a walk, non-blocking
// candidates, the views counters across a restart, and conditions whose tests only look.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "game/framework/StateController.h"
#include "game/progression/rewards/RewardCurrencyTimer.h"
#include "game/publisher/BrumloEvent.h"
#include "game/support/EconomyFixture.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/resolver/ConditionDeathScreen.h"
#include "game/ui/overlays/resolver/ConditionNewThisUpdate.h"
#include "game/ui/overlays/resolver/ConditionOnlyShowOnce.h"
#include "game/ui/overlays/resolver/ConditionShowXTimes.h"
#include "game/ui/overlays/resolver/ConditionTimePassed.h"
#include "game/ui/overlays/resolver/ConditionTimeReward.h"
#include "game/ui/overlays/resolver/ConditionTries.h"
#include "game/ui/overlays/resolver/OverlayResolver.h"
#include "game/ui/overlays/resolver/OverlayResolverItem.h"
#include "game/ui/overlays/resolver/StartGameOverlayResolver.h"

namespace {

// A condition the test switches; counts its tests.
class SwitchCondition : public OverlayResolverCondition {
  ENG_TYPE(SwitchCondition, OverlayResolverCondition)
  bool holds = false;
  int tests = 0;
  void Fields(eng::FieldVisitor&) {}
  bool MeetsCondition() override {
    ++tests;
    return holds;
  }
};

// A screen that closes as it opens (an interlude with nothing to play).
class ClosingOverlay : public Overlay {
  ENG_TYPE(ClosingOverlay, Overlay)
  void Fields(eng::FieldVisitor&) {}
  void Open() override {
    Overlay::Open();
    Close();
  }
};

// Runs a call inside the update step of the next frame, where the game's own calls happen.
class FrameCall : public eng::Component {
  ENG_TYPE(FrameCall, eng::Component)
  std::function<void()> next;
  void Fields(eng::FieldVisitor&) {}
  void OnUpdate() override {
    if (!next) return;
    auto call = std::move(next);
    next = nullptr;
    call();
  }
};

struct OverlayResolverTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    eng::GameObject* states = engine.CreateObject("States");
    states->AddComponent<StateController>();
    _caller = states->AddComponent<FrameCall>();
  }
  // One frame whose update step makes the call.
  void InFrame(std::function<void()> call) {
    _caller->next = std::move(call);
    engine.Frame();
  }
  void TearDown() override {
    engine.Shutdown();
    EconomyFixture::TearDown();
  }
  Overlay* Template(const std::string& name) {
    _templates.push_back(eng::Engine::CreateDetached(name));
    return _templates.back()->AddComponent<Overlay>();
  }
  // A resolver of type T whose candidates are added by Candidate before its first frame.
  template <class T = OverlayResolver>
  T* Resolver() {
    _resolverObject = engine.CreateObject("Resolver");
    T* resolver = _resolverObject->AddComponent<T>();
    resolver->Done.Add([this] { ++done; });
    return resolver;
  }
  // A candidate for `screen` with conditions of the given types (added to the candidate's object
  // before the candidate, so it finds them when it is created).
  template <class... Conditions>
  OverlayResolverItem* Candidate(OverlayResolver* resolver, const std::string& screen, bool blocking = true) {
    eng::GameObject* object = engine.CreateObject("Candidate" + screen);
    object->SetActive(false);
    auto* item = object->AddComponent<OverlayResolverItem>();
    (item->_conditions.push_back(object->AddComponent<Conditions>()), ...);
    item->overlay = Template(screen);
    item->isBlocking = blocking;
    object->SetActive(true);
    resolver->_resolvers.push_back(item);
    return item;
  }
  template <class T>
  static T* Cond(OverlayResolverItem* item, size_t i = 0) {
    return dynamic_cast<T*>(item->_conditions.at(i).Get());
  }
  static std::string Open() {
    Overlay* top = OverlayManager::script()->GetVisibleOverlayOfType<Overlay>();
    return top ? top->gameObject().name : "";
  }
  static bool InMenu() {
    return StateController::script()->IsState({StateController::UIState::MAIN_MENU});
  }

  int done = 0;
  FrameCall* _caller = nullptr;
  eng::GameObject* _resolverObject = nullptr;
  std::vector<std::unique_ptr<eng::GameObject>> _templates;
};

TEST_F(OverlayResolverTest, WalksOneCandidatePerFrameAndStartsOverWhenTheScreenCloses) {
  OverlayResolver* resolver = Resolver();
  OverlayResolverItem* a = Candidate<SwitchCondition>(resolver, "OverlayA");
  Candidate<ConditionOnlyShowOnce>(resolver, "OverlayB");
  Candidate(resolver, "OverlayC");
  engine.Frame();
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_tries"), 1);

  InFrame([&] { resolver->Resolve(); });
  EXPECT_EQ(Open(), "");  // A failed at once; B waits for the next frame
  engine.Frame();
  EXPECT_EQ(Open(), "OverlayB(Clone)");
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_views_overlayb"), 1);
  resolver->Resolve();  // a blocking screen is open: nothing
  EXPECT_FALSE(resolver->IsResolving());

  Overlay* b = OverlayManager::script()->GetVisibleOverlayOfType<Overlay>();
  InFrame([&] { b->Close(); });  // the next walk: A fails, then B (seen once), then C opens
  EXPECT_EQ(Cond<SwitchCondition>(a)->tests, 2);
  engine.Frame();
  EXPECT_EQ(Open(), "");
  engine.Frame();
  EXPECT_EQ(Open(), "OverlayC(Clone)");
  EXPECT_EQ(done, 0);

  InFrame([] { OverlayManager::script()->GetVisibleOverlayOfType<Overlay>()->Close(); });  // C again
  engine.RunFrames(2);
  EXPECT_EQ(Open(), "OverlayC(Clone)");
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_views_overlayc"), 2);
  Restart();
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_views_overlayb"), 1) << "views are kept across restarts";
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_views_overlayc"), 2);
}

TEST_F(OverlayResolverTest, AResolveDuringAWalkIsAnsweredByOneMoreWalk) {
  // The inventory arriving mid-walk: the prize candidate was tested before it loaded.
  OverlayResolver* resolver = Resolver();
  OverlayResolverItem* prize = Candidate<SwitchCondition>(resolver, "OverlayPrize");
  Candidate<SwitchCondition>(resolver, "OverlayOther");
  engine.Frame();
  InFrame([&] { resolver->Resolve(); });
  EXPECT_TRUE(resolver->IsResolving());
  Cond<SwitchCondition>(prize)->holds = true;
  InFrame([&] { resolver->Resolve(); });  // during the walk
  engine.Frame();                         // the first walk ends with nothing shown: it walks again
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Open(), "OverlayPrize(Clone)");
  EXPECT_EQ(Cond<SwitchCondition>(prize)->tests, 2);
  EXPECT_FALSE(resolver->IsResolving());
}

TEST_F(OverlayResolverTest, NothingEligibleRaisesDoneAfterOneFramePerCandidateAndEntersTheMenu) {
  auto* resolver = Resolver<StartGameOverlayResolver>();
  Candidate<SwitchCondition>(resolver, "OverlayA");
  Candidate<SwitchCondition>(resolver, "OverlayB");
  engine.Frame();  // the start walks at once: A now, B on the next frame
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_sessions"), 1);
  EXPECT_EQ(done, 0);
  engine.Frame();
  EXPECT_EQ(done, 0);
  engine.Frame();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(InMenu());
}

TEST_F(OverlayResolverTest, ANonBlockingCandidateEndsTheWalkWithoutHandingOver) {
  auto* resolver = Resolver<StartGameOverlayResolver>();
  Candidate(resolver, "OverlayToastLike", false);
  engine.Frame();
  EXPECT_EQ(Open(), "OverlayToastLike(Clone)");
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(InMenu());
  EXPECT_EQ(resolver->ActiveOverlay(), nullptr);
}

TEST_F(OverlayResolverTest, ABlockingScreenThatClosesAsItOpensIsAnsweredLikeAClose) {
  auto* resolver = Resolver<StartGameOverlayResolver>();
  OverlayResolverItem* gone = Candidate<ConditionOnlyShowOnce>(resolver, "OverlayGone");
  _templates.push_back(eng::Engine::CreateDetached("OverlayGone"));
  gone->overlay.Reset(_templates.back()->AddComponent<ClosingOverlay>());
  Candidate<SwitchCondition>(resolver, "OverlayNext");
  engine.RunFrames(4);
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_views_overlaygone"), 1);
  EXPECT_EQ(done, 1) << "the walk went on past it";
  EXPECT_TRUE(InMenu());
  EXPECT_FALSE(resolver->IsResolving());
}

TEST_F(OverlayResolverTest, ADebugCandidateIsShownWhateverItsConditionsSay) {
  OverlayResolver* resolver = Resolver();
  OverlayResolverItem* item = Candidate<SwitchCondition>(resolver, "OverlayDebug");
  item->_debug = true;
  engine.Frame();
  resolver->Resolve();
  EXPECT_EQ(Open(), "OverlayDebug(Clone)");
  EXPECT_EQ(Cond<SwitchCondition>(item)->tests, 0);
}

TEST_F(OverlayResolverTest, TestsOnlyLookAndShowingChangesState) {
  // Time reward first, a failing condition after it: the window stays open for the run.
  OverlayResolver* resolver = Resolver();
  auto& earnings = resources.AddAsset<RewardCurrencyTimer>("data/earnings.json");
  OverlayResolverItem* retention = Candidate<ConditionTimeReward, SwitchCondition>(resolver, "OverlayRetention");
  Cond<ConditionTimeReward>(retention)->_rewardCurrency = &earnings;
  OverlayResolverItem* death = Candidate<ConditionDeathScreen, SwitchCondition>(resolver, "OverlayDeath");
  engine.Frame();
  BrumloEvent* hub = BrumloEvent::Instance();
  hub->timeRewardFlg = 1;
  EXPECT_FALSE(Cond<ConditionTimeReward>(retention)->MeetsCondition());  // starts the clock: 0 minutes
  now += std::chrono::minutes(5);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Cond<ConditionTimeReward>(retention)->MeetsCondition());
    EXPECT_TRUE(Cond<ConditionDeathScreen>(death)->MeetsCondition());
  }
  resolver->Resolve();
  engine.RunFrames(3);
  EXPECT_EQ(hub->timeRewardFlg, 1) << "tested, never shown";
  EXPECT_TRUE(Cond<ConditionDeathScreen>(death)->shouldShow);

  Cond<SwitchCondition>(death, 1)->holds = true;
  InFrame([&] { resolver->Resolve(); });
  engine.Frame();
  EXPECT_EQ(Open(), "OverlayDeath(Clone)");
  EXPECT_FALSE(Cond<ConditionDeathScreen>(death)->shouldShow);
  Cond<SwitchCondition>(retention, 1)->holds = true;
  OverlayManager::script()->GetVisibleOverlayOfType<Overlay>()->Close();  // the walk opens it at once
  EXPECT_EQ(Open(), "OverlayRetention(Clone)");
  EXPECT_EQ(hub->timeRewardFlg, 0) << "shown: the window is closed for the run";
  EXPECT_FALSE(Cond<ConditionTimeReward>(retention)->MeetsCondition());
}

TEST_F(OverlayResolverTest, ATimedScreenWaitsItsCapFromTheFirstSessionAndAfterEachShowing) {
  OverlayResolver* resolver = Resolver();
  OverlayResolverItem* item = Candidate<ConditionTimePassed>(resolver, "OverlayRecurring");
  auto* timer = Cond<ConditionTimePassed>(item);
  EXPECT_EQ(timer->TimerId(), "overlayresolver__time");
  engine.Frame();
  EXPECT_FALSE(timer->MeetsCondition());
  now += std::chrono::seconds(99);
  EXPECT_FALSE(timer->MeetsCondition());
  now += std::chrono::seconds(1);
  EXPECT_TRUE(timer->MeetsCondition());
  EXPECT_TRUE(timer->MeetsCondition());
  resolver->Resolve();
  EXPECT_EQ(Open(), "OverlayRecurring(Clone)");
  EXPECT_FALSE(timer->MeetsCondition()) << "showing restarts the timer";
}

TEST_F(OverlayResolverTest, NewThisUpdateHoldsAfterAnUpdateUntilShown) {
  eng::Platform::SetAppVersion("1.0.0");
  OverlayResolver* resolver = Resolver();
  OverlayResolverItem* item = Candidate<ConditionNewThisUpdate>(resolver, "OverlayNewUpdates");
  auto* update = Cond<ConditionNewThisUpdate>(item);
  engine.Frame();
  EXPECT_FALSE(update->MeetsCondition()) << "a fresh install has nothing new";
  eng::Platform::SetAppVersion("1.1.0");
  EXPECT_TRUE(update->MeetsCondition());
  EXPECT_TRUE(update->MeetsCondition()) << "a test does not store the version";
  resolver->Resolve();
  EXPECT_EQ(Open(), "OverlayNewUpdates(Clone)");
  EXPECT_FALSE(update->MeetsCondition());
  eng::Platform::SetAppVersion("1.0.0");
}

TEST_F(OverlayResolverTest, CountersBoundTheTriesAndTheShowings) {
  OverlayResolver* resolver = Resolver();
  OverlayResolverItem* item = Candidate<ConditionTries, ConditionShowXTimes>(resolver, "OverlayRate");
  auto* tries = Cond<ConditionTries>(item);
  tries->min = 2;
  tries->max = 5;
  const std::pair<int, bool> cases[] = {{1, false}, {2, false}, {3, true}, {4, true}, {5, false}};
  for (auto [count, holds] : cases) {
    eng::Prefs::SetInt("overlayresolver_tries", count);
    EXPECT_EQ(tries->MeetsCondition(), holds) << count;
  }
  auto* times = Cond<ConditionShowXTimes>(item, 1);
  for (int views = 0; views < 4; ++views) {
    OverlayResolver::SetTimesShown(item, views);
    EXPECT_EQ(times->MeetsCondition(), views < 3) << views;
  }
}

}  // namespace

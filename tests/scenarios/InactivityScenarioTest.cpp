// The idle hint on the arena from content: after four seconds without a push the marker shows,
// the next push hides it; pushing more often than that never shows it, and a destroyed detector no
// longer hears the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/modes/inactivity/InactivityDetection.h"
#include "game/modes/inactivity/InactivityMarker.h"
#include "game/ui/overlays/OverlayManager.h"
#include "scenarios/ContentSceneFixture.h"
#include "scenarios/ModesSceneFixture.h"

namespace {

// Sets up the arena with its player, a detector and a marker wired to a bare hint object, then
// counts the detector's two events while the tests let virtual time pass and push the player. The
// counters tell when the detector changed its mind, and the hint object's active flag tells what
// the marker made of it, so a test can see the two disagree, as they do under an open overlay.
struct InactivityScenario : test::ContentSceneFixture {
  InactivityScenario() : ContentSceneFixture("brumlo-inactivity") {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
    engine.Frame();
    // May stay null, since a constructor cannot use a fatal assertion; each test therefore asserts
    // the player before Push dereferences it.
    player = PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr;
    auto* hint = engine.CreateObject("Hint");
    animation = hint->AddComponent<eng::Animation>();
    detection = engine.CreateObject("Inactivity")->AddComponent<InactivityDetection>();
    auto* marker = engine.CreateObject("Marker")->AddComponent<InactivityMarker>();
    marker->detection.Reset(detection);
    marker->targetAnimation.Reset(animation);
    detection->Inactive.Add([this] { ++inactive; });
    detection->Active.Add([this] { ++active; });
    engine.Frame();
  }
  // Calls the movement directly, with no aiming or input, so the push happens within this call.
  void Push() { player->movement->Move(); }
  bool HintShown() const { return animation->gameObject().activeSelf(); }
  // The condition is tested before each frame, so one that already holds costs no time, and once
  // more for the result. Two seconds allow at most 120 frames.
  template <class F>
  bool RunUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) engine.Frame();
    return done();
  }

  Player* player = nullptr;
  eng::Animation* animation = nullptr;
  InactivityDetection* detection = nullptr;
  int inactive = 0, active = 0;
};

TEST_F(InactivityScenario, TheHintShowsAfterFourIdleSecondsAndHidesOnThePush) {
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(HintShown());
  // 3.9 and then 4.1 seconds bracket the four-second limit from both sides.
  engine.RunSeconds(3.9f);
  EXPECT_EQ(inactive, 0);
  engine.RunSeconds(0.2f);
  EXPECT_EQ(inactive, 1);
  EXPECT_TRUE(HintShown());
  // About ten idle seconds in all, enough for a detector that repeated itself every four to be
  // caught.
  engine.RunSeconds(6);
  EXPECT_EQ(inactive, 1) << "raised once while idle";
  Push();
  EXPECT_EQ(active, 1);
  EXPECT_FALSE(HintShown());
  Push();
  EXPECT_EQ(active, 1) << "a push while active raises nothing";
  engine.RunSeconds(4.1f);
  EXPECT_EQ(inactive, 2) << "the count starts again at the push";
}

TEST_F(InactivityScenario, PushingMoreOftenThanTheIdleTimeNeverShowsTheHint) {
  ASSERT_NE(player, nullptr);
  for (int i = 0; i < 5; ++i) {
    // The pushes span 17.5 seconds, so the count stays at zero only if each push restarts the
    // wait.
    engine.RunSeconds(3.5f);
    Push();
  }
  EXPECT_EQ(inactive, 0);
  EXPECT_FALSE(HintShown());
}

// A pop-up screen over the game (the run's highscore screen at its end) hides the hint while open.
TEST_F(InactivityScenario, AnOpenOverlayHidesTheHintUntilItCloses) {
  ASSERT_NE(player, nullptr);
  // The template must outlive both CreateInstance calls below, so the test keeps owning it.
  std::unique_ptr<eng::GameObject> templ = engine.CreateDetached("OverlayHighscore");
  Overlay* target = templ->AddComponent<Overlay>();
  OverlayManager* manager = OverlayManager::script();
  Overlay* screen = manager->AddOverlay(manager->CreateInstance(target));
  ASSERT_NE(screen, nullptr);
  engine.RunSeconds(4.5f);
  EXPECT_EQ(inactive, 1) << "the player is idle all the same";
  EXPECT_FALSE(HintShown()) << "but the hint stays away from the screen";
  screen->Close();
  // Closing may take some frames, so wait for the manager's count to reach zero, then give the
  // marker one more frame to react.
  ASSERT_TRUE(RunUntil([&] { return manager->GetNumberOfVisibleOverlays() == 0; }, 2));
  engine.Frame();
  EXPECT_TRUE(HintShown()) << "the game is back, and the player still idle";
  Push();
  manager->AddOverlay(manager->CreateInstance(target));
  engine.RunSeconds(5);
  EXPECT_FALSE(HintShown());
}

TEST_F(InactivityScenario, ADestroyedDetectorNoLongerHearsThePlayer) {
  ASSERT_NE(player, nullptr);
  // The detector must be idle first: a push while active raises nothing, and the check below would
  // pass even with the listener still attached.
  engine.RunSeconds(4.5f);
  eng::Destroy(&detection->gameObject());
  engine.Frame();
  Push();
  EXPECT_EQ(active, 0);
}

}  // namespace

// The idle hint as placed in the run and mode scenes: shown after four seconds without a push,
// hidden by the next swipe.
namespace {

struct InactivityInScenes : test::ModesSceneFixture {
  InactivityInScenes() : ModesSceneFixture("brumlo-inactivity-scenes", "modes") {}
  // Looked up afresh on each call, because loading the next scene replaces the objects.
  static eng::GameObject* Marker() {
    eng::GameObject* hint = eng::GameObject::Find("InactivityHint");
    eng::Transform* marker = hint ? hint->transform().Find("Marker") : nullptr;
    return marker ? &marker->gameObject() : nullptr;
  }
};

TEST_F(InactivityInScenes, TheHintShowsAfterTheIdleTimeAndASwipeHidesIt) {
  for (const char* scene : {"Training", "Island"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow(scene));
    engine.RunFrames(3);
    ASSERT_NE(Marker(), nullptr);
    EXPECT_FALSE(Marker()->activeSelf());
    engine.RunSeconds(3.5f);
    EXPECT_FALSE(Marker()->activeSelf());
    engine.RunSeconds(0.7f);
    EXPECT_TRUE(Marker()->activeSelf()) << "after four idle seconds";
    if (std::string(scene) == "Training") Shot("IdleHint");
    const eng::Vec2 middle{W / 2.0f, H / 2.0f};
    // Goes through the swipe input, unlike the direct Push above, hence the few frames before the
    // check.
    Swipe(middle, middle + eng::Vec2{0, 150});
    engine.RunFrames(6);
    EXPECT_FALSE(Marker()->activeSelf()) << "the swipe hides it";
  }
}

}  // namespace

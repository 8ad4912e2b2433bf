/*
 * Drives overlays through their manager. A detached template is copied by CreateInstance or
 * GetCached, AddOverlay opens the copy or queues it, and Close takes it off the visible list; a
 * fresh copy is then destroyed, a cached one deactivated for reuse. The tests follow this path
 * through recorded event strings, the visible list, sorting orders and activity flags. They also
 * cover an animated close that ends with its clip, and what a scene change closes, drops or keeps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "game/online/AnalyticsManager.h"
#include "game/publisher/BrumloEvent.h"
#include "game/support/EconomyFixture.h"
#include "game/ui/buttons/ButtonCloseOverlay.h"
#include "game/ui/overlays/OverlayAnimated.h"
#include "game/ui/overlays/OverlayManager.h"

namespace {

// Adds nothing to Overlay but a type of its own, so a lookup by type can return null while a plain
// overlay is open and find the probe once it is.
class OverlayRewardProbe : public Overlay {
  ENG_TYPE(OverlayRewardProbe, Overlay)
};

struct OverlayTest : test::EconomyFixture {
  // The screens are torn down while the recorded events still exist.
  void TearDown() override {
    // The Destroyed handlers push into `events`, a member of this struct. Members of a derived
    // class die before its base, so screens that lived until the base destructor would write into
    // a vector already gone.
    engine.Shutdown();
    EconomyFixture::TearDown();
  }
  // A screen template (outside every scene) with its Overlay and root canvas at `order`.
  template <class T = Overlay>
  T* Template(const std::string& name, int order = 0) {
    // The vector holds pointers, so growing it leaves earlier templates where they are and the
    // overlays returned for them stay valid.
    _templates.push_back(eng::Engine::CreateDetached(name));
    eng::GameObject& root = *_templates.back();
    root.AddComponent<eng::Canvas>()->sortingOrder = order;
    auto* overlay = root.AddComponent<T>();
    overlay->canvasForSorting = root.GetComponent<eng::Canvas>();
    return overlay;
  }
  static int Order(Overlay* overlay) { return overlay->canvasForSorting->sortingOrder; }
  // "<event>:<name>" for every event of the overlay, in order.
  void Record(Overlay* overlay) {
    // Copied into each handler, so that a late event such as Destroyed needs nothing from the
    // overlay to name it.
    const std::string name = overlay->gameObject().name;
    // The "!" would mark an overlay that already reports itself open during the event. The
    // expected strings have none, since Open raises this event before IsOpen turns true.
    overlay->Openened.Add(
        [this, name](Overlay* o) { events.push_back("open:" + name + (o->IsOpen() ? "!" : "")); });
    overlay->Dismissed.Add([this, name](Overlay*) { events.push_back("dismissed:" + name); });
    overlay->Closed.Add([this, name](Overlay*) { events.push_back("closed:" + name); });
    overlay->Destroyed.Add([this, name](Overlay*) { events.push_back("destroyed:" + name); });
  }

  OverlayManager& manager = *OverlayManager::script();
  std::vector<std::string> events;

 private:
  std::vector<std::unique_ptr<eng::GameObject>> _templates;
};

TEST_F(OverlayTest, OpensOnceTracksItsNameAndSharesTheTemplateKey) {
  Overlay* templ = Template("OverlayGameOver");
  Overlay* screen = manager.CreateInstance(templ);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->gameObject().activeSelf());
  Record(screen);
  EXPECT_EQ(manager.AddOverlay(screen), screen);
  screen->Open();  // already open: no second event, no second tracking
  EXPECT_EQ(events, (std::vector<std::string>{"open:OverlayGameOver(Clone)"}));  // subscribers see it closed
  EXPECT_TRUE(screen->IsOpen());
  EXPECT_TRUE(screen->gameObject().activeSelf());
  EXPECT_EQ(BrumloEvent::Instance()->CurrentOverlayName, "OverlayGameOver(Clone)");
  // The tracking id of "OverlayGameOver(Clone)" loses "Overlay" and "Clone" but keeps the
  // brackets, giving GameOver(). The name analytics reports is lower case without them, and
  // FormatName drops the whole suffix, so a template and its copies share one key.
  EXPECT_EQ(screen->GetTrackingId(), (std::vector<std::string>{"overlay:open:GameOver()"}));
  EXPECT_EQ(AnalyticsManager::script()->LastEventName(), "overlay:open:gameover");
  EXPECT_EQ(OverlayManager::FormatName(screen), "overlaygameover");
  EXPECT_EQ(OverlayManager::FormatName(templ), "overlaygameover");
  EXPECT_TRUE(manager.HasVisibleOverlayThatMatches(templ));
  EXPECT_EQ(manager.GetVisibleOverlayOfType<OverlayRewardProbe>(), nullptr);
}

TEST_F(OverlayTest, DismissWaitsForTheMinimumTimeAndCloseDestroysAFreshInstance) {
  Overlay* screen = manager.CreateInstance(Template("OverlayRevive"));
  screen->minDismissTime = 2;
  Record(screen);
  manager.AddOverlay(screen);
  // Drops the open event, so an empty list after the first Dismiss shows that the call at 1 s
  // raised nothing. The second comes at 2.1 s, past the minimum of 2.
  events.clear();
  engine.RunSeconds(1);
  screen->Dismiss();
  EXPECT_TRUE(screen->IsOpen());
  EXPECT_TRUE(events.empty());
  engine.RunSeconds(1.1f);
  // Destruction is complete only after the next frame. The handle turns false then, where a raw
  // pointer would dangle and could not be tested.
  eng::Ref<Overlay> handle(screen);
  screen->Dismiss();
  EXPECT_EQ(manager.GetNumberOfVisibleOverlays(), 0);
  engine.Frame();
  EXPECT_FALSE(handle);
  EXPECT_EQ(events, (std::vector<std::string>{"dismissed:OverlayRevive(Clone)", "closed:OverlayRevive(Clone)",
                                              "destroyed:OverlayRevive(Clone)"}));
}

TEST_F(OverlayTest, VisibleOverlaysGetBandsByIndexOnlyWhenOneIsAdded) {
  std::vector<Overlay*> screens;
  for (const char* name : {"A", "B", "C", "D"}) screens.push_back(manager.CreateInstance(Template(name)));
  int closedEvents = 0;
  // The right screen adds 1 and another adds 100, so a total of exactly 1 means one event, for
  // screens[1]. A wrong or repeated event gives a different sum.
  const uint64_t token =
      manager.OverlayClosed.Add([&](Overlay* o) { closedEvents += o == screens[1] ? 1 : 100; });
  for (int i = 0; i < 3; ++i) manager.AddOverlay(screens[i]);
  EXPECT_EQ((std::vector<int>{Order(screens[0]), Order(screens[1]), Order(screens[2])}),
            (std::vector<int>{100, 200, 300}));
  screens[1]->Close();
  EXPECT_EQ(closedEvents, 1);
  EXPECT_EQ(manager.VisibleOverlays(), (std::vector<Overlay*>{screens[0], screens[2]}));
  EXPECT_EQ(Order(screens[2]), 300);  // no re-sort on removal
  EXPECT_EQ(manager.GetSortingOrderForTop(), 300);
  // The handler captures locals by reference, so it must be gone before they are.
  manager.OverlayClosed.Remove(token);
  // Adding re-sorts the list by position: the third screen moves from 300 down to 200 and the new
  // one gets 300. Without that the two would share an order.
  manager.AddOverlay(screens[3]);
  EXPECT_EQ((std::vector<int>{Order(screens[0]), Order(screens[2]), Order(screens[3])}),
            (std::vector<int>{100, 200, 300}));
}

TEST_F(OverlayTest, SortingKeepsOffsetsToTheRootCanvasForCanvasesAndParticles) {
  eng::GameObject* root = engine.CreateObject("OverlaySorted");
  auto* canvas = root->AddComponent<eng::Canvas>();
  canvas->sortingOrder = 5;
  eng::GameObject* child = engine.CreateObject("Child");
  child->transform().SetParent(&root->transform());
  child->SetActive(false);  // inactive canvases move too
  auto* childCanvas = child->AddComponent<eng::Canvas>();
  childCanvas->sortingOrder = 7;
  auto* particles = root->AddComponent<eng::ParticleSystem>();
  particles->sortingOrder = 6;
  auto* overlay = root->AddComponent<Overlay>();
  overlay->canvasForSorting = canvas;
  // The root moves from 5 to 200 and the others keep their distance to it: the child, 7 - 5 = 2
  // above, lands on 202, and the particles, 6 - 5 = 1 above, on 201.
  overlay->SetSorting(200);
  EXPECT_EQ((std::vector<int>{canvas->sortingOrder, childCanvas->sortingOrder, particles->sortingOrder}),
            (std::vector<int>{200, 202, 201}));
  EXPECT_EQ(childCanvas->sortingLayerName, "UI");
  // With this off, SetSorting leaves the orders alone and logs the value it was asked for.
  overlay->sortAutomatic = false;
  overlay->SetSorting(900);
  EXPECT_EQ(canvas->sortingOrder, 200);
  EXPECT_TRUE(log.ContainsPart("startOrder : 900"));
}

TEST_F(OverlayTest, CachedInstancesAreReusedUntilOpenedAndOnlyDeactivatedOnClose) {
  Overlay* templ = Template("OverlayShop");
  Overlay* first = manager.GetCached(templ);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(manager.GetCached(templ), first);  // taken but not opened: the same again
  EXPECT_TRUE(first->isCached);
  EXPECT_EQ(first->gameObject().scene(), engine.keptScene());
  manager.AddOverlay(first);
  // The first copy is in use, so a second one is made. After the close below both are free, and
  // the cache hands out the earlier one again.
  Overlay* second = manager.GetCached(templ);
  EXPECT_NE(second, first);
  first->Close();
  engine.Frame();
  ASSERT_TRUE(eng::IsAlive(first));
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(manager.GetNumberOfVisibleOverlays(), 0);
  EXPECT_EQ(manager.GetCached(templ), first);
}

TEST_F(OverlayTest, ClosedHandlersRunScreenFirstThenManagerThenLateSubscribers) {
  Overlay* screen = manager.CreateInstance(Template("OverlayMessage"));
  std::vector<int> visibleSeen;
  // The manager subscribes during AddOverlay. This handler is ahead of it and still counts the
  // closing screen, 1; the one added afterwards runs behind it and counts 0.
  screen->Closed.Add([&](Overlay*) { visibleSeen.push_back(manager.GetNumberOfVisibleOverlays()); });
  manager.AddOverlay(screen);
  screen->Closed.Add([&](Overlay*) { visibleSeen.push_back(manager.GetNumberOfVisibleOverlays()); });
  screen->Close();
  EXPECT_EQ(visibleSeen, (std::vector<int>{1, 0}));

  Overlay* refusing = manager.GetCached(Template("OverlayRefusing"));
  // Close arrives from inside the open event, before Open has returned. The manager must still end
  // up without the screen in its visible list.
  refusing->Openened.Add([](Overlay* o) { o->Close(); });  // closes itself as it opens
  manager.AddOverlay(refusing);
  EXPECT_EQ(manager.GetNumberOfVisibleOverlays(), 0);
}

TEST_F(OverlayTest, QueuedOverlaysWaitUntilNothingIsVisibleAndTemplatesAreRefused) {
  Overlay* templ = Template<OverlayRewardProbe>("OverlayReward");
  Overlay* first = manager.CreateInstance(Template("OverlayFirst"));
  Overlay* queued = manager.CreateInstance(templ);
  manager.AddOverlay(first);
  EXPECT_EQ(manager.AddOverlay(queued, true), queued);
  EXPECT_FALSE(queued->IsOpen());
  EXPECT_FALSE(queued->gameObject().activeSelf());
  // The queued screen opens within this call, as the visible list becomes empty; no frame runs in
  // between.
  first->Close();
  EXPECT_TRUE(queued->IsOpen());
  EXPECT_EQ(manager.GetVisibleOverlayOfType<OverlayRewardProbe>(), queued);
  EXPECT_EQ(manager.AddOverlay(templ), nullptr);
  EXPECT_TRUE(log.ContainsPart("open an instance of it"));
  EXPECT_EQ(manager.AddOverlay(nullptr), nullptr);
  EXPECT_EQ(manager.GetCached(nullptr), nullptr);
}

TEST_F(OverlayTest, ClosingCanTurnOffTheBlockingMaskAndButtonsCanBeDisabled) {
  Overlay* templ = Template("OverlaySettings");
  templ->gameObject().AddComponent<eng::CanvasRaycaster>();
  templ->_turnOffBlockingMaskWhenClosing = true;
  Overlay* screen = manager.GetCached(templ);
  eng::GameObject* buttonObject = engine.CreateObject("Close");
  buttonObject->transform().SetParent(&screen->gameObject().transform());
  auto* button = buttonObject->AddComponent<ButtonCloseOverlay>();
  manager.AddOverlay(screen);
  engine.Frame();   // the button starts
  button->Click();  // within its first 0.5 s: refused
  EXPECT_TRUE(screen->IsOpen());
  engine.RunSeconds(0.6f);
  button->Click();
  EXPECT_FALSE(screen->IsOpen());
  EXPECT_FALSE(screen->GetComponent<eng::CanvasRaycaster>()->enabled());
  manager.AddOverlay(screen);  // reopened from the cache: no new wait
  button->Click();
  EXPECT_FALSE(screen->IsOpen());
  manager.AddOverlay(screen);
  // The click above worked after a reopening, so the refusal below comes from this call and not
  // from the waiting time.
  screen->DisableAllButtonInteraction();
  EXPECT_FALSE(button->CanClick());
}

// A clip of one second whose end calls `method` (none: no event).
std::unique_ptr<eng::AnimationClip> Clip(const std::string& name, const std::string& method = "") {
  auto clip = std::make_unique<eng::AnimationClip>();
  clip->name = name;
  clip->length = 1;
  // Time 1 equals the clip's length, so the method is called as the clip ends.
  if (!method.empty()) clip->events.push_back(eng::AnimationEvent{1, method, {}});
  return clip;
}

TEST_F(OverlayTest, AnimatedOverlayScalesInAndIsClosedOnlyByTheEndOfItsScaleOutClip) {
  auto scaleIn = Clip(OverlayAnimated::SCALE_IN);
  auto scaleOut = Clip(OverlayAnimated::SCALE_OUT, "DoneCloseAnimation");
  auto* templ = Template<OverlayAnimated>("OverlayRewardAnimated");
  auto* anim = templ->gameObject().AddComponent<eng::Animation>();
  anim->playAutomatically = false;
  anim->clips = {scaleIn.get(), scaleOut.get()};
  templ->_anim = anim;
  auto* screen = static_cast<OverlayAnimated*>(manager.GetCached(templ));
  eng::GameObject* container = engine.CreateObject("Container");
  container->transform().SetParent(&screen->gameObject().transform());
  screen->_animContainer = container->AddComponent<eng::RectTransform>();
  Record(screen);
  manager.AddOverlay(screen);
  EXPECT_EQ(container->transform().localScale().x, 0);
  // Starts the scale-out clip and nothing more: the screen stays open and listed until the event
  // at 1 s calls DoneCloseAnimation, which the run of 1.1 s passes.
  screen->Close();
  EXPECT_TRUE(screen->IsOpen());
  EXPECT_EQ(manager.GetNumberOfVisibleOverlays(), 1);
  engine.RunSeconds(1.1f);
  EXPECT_FALSE(screen->IsOpen());
  EXPECT_EQ(manager.GetNumberOfVisibleOverlays(), 0);
  EXPECT_EQ(events.back(), "closed:OverlayRewardAnimated(Clone)");

  anim->clips = {};  // on the template: a fresh copy has neither clip
  // Not GetCached: the closed screen above is free in the cache and would come back with the clips
  // it was copied with.
  auto* plain = static_cast<OverlayAnimated*>(manager.CreateInstance(templ));
  eng::GameObject* plainContainer = engine.CreateObject("PlainContainer");
  plainContainer->transform().SetParent(&plain->gameObject().transform());
  plain->_animContainer = plainContainer->AddComponent<eng::RectTransform>();
  manager.AddOverlay(plain);
  EXPECT_EQ(plainContainer->transform().localScale().x, 1);  // shown, not left at scale 0
  plain->Close();  // closes at once instead of staying open for good
  EXPECT_FALSE(plain->IsOpen());
}

TEST_F(OverlayTest, ASceneChangeClosesTheOverlaysOfTheSceneThatWentAndKeepsTheOthers) {
  eng::SceneManager::RegisterScene("OverlayRoomA", [](eng::Scene& s) { s.CreateObject("A"); });
  eng::SceneManager::RegisterScene("OverlayRoomB", [](eng::Scene& s) { s.CreateObject("B"); });
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("OverlayRoomA"));
  auto scaleIn = Clip(OverlayAnimated::SCALE_IN);
  auto scaleOut = Clip(OverlayAnimated::SCALE_OUT, "DoneCloseAnimation");
  auto* animated = Template<OverlayAnimated>("OverlayGameOver");
  auto* anim = animated->gameObject().AddComponent<eng::Animation>();
  anim->playAutomatically = false;
  anim->clips = {scaleIn.get(), scaleOut.get()};
  animated->_anim = anim;
  Overlay* gameOver = manager.GetCached(animated);  // cache instances outlive every scene
  Overlay* cover = manager.GetCached(Template("OverlayCover"));
  cover->keepOnSceneChange = true;
  // Unlike the cached screens it goes down with its scene, which is why the list below has a
  // destroyed event for it and no closed one.
  Overlay* message = manager.CreateInstance(Template("OverlayMessage"));  // lives in the scene itself
  Overlay* queued = manager.GetCached(Template("OverlayReward"));
  for (Overlay* o : {gameOver, cover, message, queued}) Record(o);
  manager.AddOverlay(gameOver);
  manager.AddOverlay(cover);
  manager.AddOverlay(message);
  manager.AddOverlay(queued, true);
  events.clear();

  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("OverlayRoomB"));
  ASSERT_TRUE(eng::IsAlive(gameOver));
  EXPECT_FALSE(gameOver->IsOpen()) << "closed at once, not after its close clip";
  EXPECT_FALSE(gameOver->gameObject().activeSelf());
  EXPECT_FALSE(eng::IsAlive(message));
  EXPECT_TRUE(cover->IsOpen());
  EXPECT_EQ(manager.VisibleOverlays(), (std::vector<Overlay*>{cover}));
  // The queued screen never opened, so it leaves no event, and the kept cover has none either. The
  // scene's own objects go first, then the manager closes what is left from that scene.
  EXPECT_EQ(events, (std::vector<std::string>{"destroyed:OverlayMessage(Clone)", "closed:OverlayGameOver(Clone)"}));
  // Empties the visible list, the moment at which a waiting screen would open, so a closed
  // `queued` shows that the queue was cleared.
  cover->Close();
  EXPECT_FALSE(queued->IsOpen()) << "the queued screen of the old scene was dropped";

  // Reopened in the new scene, the cached screen stays until that scene goes.
  manager.AddOverlay(gameOver);
  // Longer than the 1 s close clip, so a close left over from the previous scene would have taken
  // effect by now.
  engine.RunSeconds(1.2f);
  EXPECT_TRUE(gameOver->IsOpen());
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("OverlayRoomA"));
  EXPECT_FALSE(gameOver->IsOpen());
  EXPECT_EQ(manager.GetNumberOfVisibleOverlays(), 0);
  // Scenes are registered through static calls, so the names would otherwise outlast this test.
  eng::SceneManager::UnregisterScene("OverlayRoomA");
  eng::SceneManager::UnregisterScene("OverlayRoomB");
}

}  // namespace

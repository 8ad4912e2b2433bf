/*
 * Runs the small parts that go with overlays against a live engine: scale and mask animations with
 * the handler that counts them, the choice between full-screen canvases, and a placeholder that
 * builds a template. Most objects stay inactive while their components and fields are set, so the
 * values are in place when activation wakes them. Animations are advanced by chosen times, and
 * callback order is checked through a list of strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "game/support/EconomyFixture.h"
#include "game/ui/overlays/DisableWithFullscreenUI.h"
#include "game/ui/overlays/FullScreenUI.h"
#include "game/ui/overlays/OverlayAnimationHandler.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/OverlayScaleAnimation.h"
#include "game/ui/overlays/OverlayScaleMaskAnimation.h"
#include "game/ui/overlays/UITemplatePlaceholder.h"

namespace {

struct OverlayPartsTest : test::EconomyFixture {
  // A live overlay object, inactive, for parts to be added to before it wakes.
  Overlay* Screen(const std::string& name) {
    eng::GameObject* go = engine.CreateObject(name);
    go->SetActive(false);
    return go->AddComponent<Overlay>();
  }
  // A child of `parent` with a RectTransform of `size` and a T of `type`.
  template <class T>
  T* Part(Overlay* parent, OverlayAnimation::AnimationType type, eng::Vec2 size = {400, 300}) {
    eng::GameObject* go = engine.CreateObject("Part");
    go->transform().SetParent(&parent->gameObject().transform());
    // Set before T is added, because a mask animation works from this rect: an OPEN mask on 400 x
    // 300 already stands at 400 x 70 when Part returns.
    go->AddComponent<eng::RectTransform>()->SetSizeDelta(size);
    go->SetActive(false);
    auto* part = go->AddComponent<T>();
    part->animationType = type;
    go->SetActive(true);
    return part;
  }
  OverlayManager& manager = *OverlayManager::script();
};

// The delayed animation ends at 0.2 + 0.3 = 0.5 s and the opening mask at 0.2 s, so the checks at
// 0.45 s and 0.55 s fall on either side of the last completion.
TEST_F(OverlayPartsTest, ScaleAnimationsRunOnTheirEventAndTheHandlerCountsThem) {
  Overlay* screen = Screen("OverlayParts");
  auto* handler = screen->gameObject().AddComponent<OverlayAnimationHandler>();
  screen->gameObject().SetActive(true);
  auto* open = Part<OverlayScaleAnimation>(screen, OverlayAnimation::AnimationType::OPEN);
  open->delay = 0.2f;
  open->animationTime = 0.3f;
  auto* close = Part<OverlayScaleMaskAnimation>(screen, OverlayAnimation::AnimationType::CLOSE);
  close->animationTime = 0.2f;
  auto* mask = Part<OverlayScaleMaskAnimation>(screen, OverlayAnimation::AnimationType::OPEN);
  mask->animationTime = 0.2f;
  EXPECT_EQ(open->transform().localScale(), (eng::Vec2{0, 0}));  // before the overlay opens
  EXPECT_EQ(mask->_rect->sizeDelta(), (eng::Vec2{400, 70}));
  std::vector<std::string> done;
  // Added after the part woke, so it runs behind the handler's own subscription and reads the
  // count already lowered: open@0, not open@1.
  open->OnAnimationComplete.Add([&](OverlayAnimation*) {
    done.push_back("open@" + std::to_string(handler->GetCurrentOpenAnimations()));
  });
  handler->OnOpenAnimationsDone.Add([&] { done.push_back("opens done"); });
  handler->OnCloseAnimationsDone.Add([&] { done.push_back("closes done"); });
  screen->Open();
  EXPECT_EQ(handler->GetCurrentOpenAnimations(), 2);
  EXPECT_EQ(handler->GetCurrentCloseAnimations(), 0);
  engine.RunSeconds(0.45f);
  EXPECT_EQ(done, (std::vector<std::string>{"closes done"}));  // the mask ended; no close animation runs
  engine.RunSeconds(0.1f);                                     // 0.5 s after Play
  // Each completion makes the handler look at both counts. The mask leaves 1 open and 0 close, so
  // only the close event is raised; the scale animation leaves 0 and 0, so both are, closes first.
  EXPECT_EQ(done, (std::vector<std::string>{"closes done", "closes done", "opens done", "open@0"}));
  EXPECT_EQ(open->transform().localScale(), (eng::Vec2{1, 1}));
  EXPECT_EQ(mask->_rect->sizeDelta(), (eng::Vec2{400, 300}));
  done.clear();
  // A cached screen is deactivated on close instead of destroyed, which keeps the handler readable
  // below.
  screen->isCached = true;
  screen->Close();
  EXPECT_EQ(handler->GetCurrentCloseAnimations(), 1);
}

TEST_F(OverlayPartsTest, MaskAnimationNeverShrinksBelowATenthOfAUnit) {
  Overlay* screen = Screen("OverlayMask");
  screen->gameObject().SetActive(true);
  auto* close = Part<OverlayScaleMaskAnimation>(screen, OverlayAnimation::AnimationType::CLOSE);
  // Both axes of this target lie under the floor and each is clamped by itself: -50 and 0 both end
  // as 0.1.
  close->_endSize = eng::Vec2{-50, 0};
  close->animationTime = 0.1f;
  close->Play();
  engine.RunSeconds(0.2f);
  EXPECT_EQ(close->_rect->sizeDelta(), (eng::Vec2{0.1f, 0.1f}));
}

TEST_F(OverlayPartsTest, OnlyTheFullScreenCanvasWithTheHighestIndexStaysOn) {
  eng::SortingLayers layers;
  layers.Set("Back", 1);
  layers.Set("Front", 2);
  layers.Set("Zero", 0);
  eng::Canvas::UseSortingLayers(&layers);
  auto make = [&](const std::string& name, const std::string& layer, int order) {
    eng::GameObject* go = engine.CreateObject(name);
    go->SetActive(false);
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->sortingLayerName = layer;
    canvas->sortingOrder = order;
    auto* full = go->AddComponent<FullScreenUI>();
    full->_canvas = canvas;
    eng::GameObject* marked = engine.CreateObject(name + "Marked");
    marked->transform().SetParent(&go->transform());
    marked->AddComponent<DisableWithFullscreenUI>();
    return full;
  };
  // The index comes out as layer value times sorting order: 1 x 10, 2 x 3 and 0 x 99. An order of
  // 99 therefore still loses on a layer of value 0.
  FullScreenUI* first = make("First", "Back", 10);    // index 10
  FullScreenUI* second = make("Second", "Front", 3);  // index 6
  FullScreenUI* zero = make("Zero", "Zero", 99);      // index 0
  // The winner is activated last, so it has to take over from Second, the highest until then.
  for (FullScreenUI* f : {second, zero, first}) f->gameObject().SetActive(true);
  auto shown = [&](std::vector<FullScreenUI*> listed) {
    std::vector<bool> on;
    for (FullScreenUI* f : listed) {
      on.push_back(f->GetCanvas()->enabled());
      EXPECT_EQ(f->transform().children()[0]->gameObject().activeSelf(), f->GetCanvas()->enabled());
    }
    return on;
  };
  EXPECT_EQ(FullScreenUI::GetSortingIndex(zero->GetCanvas()), 0);
  EXPECT_EQ(shown({first, second, zero}), (std::vector<bool>{true, false, false}));
  first->gameObject().SetActive(false);
  EXPECT_EQ(shown({second, zero}), (std::vector<bool>{true, false}));
  EXPECT_EQ(FullScreenUI::Instances().size(), 2u);
  // Canvas was given the address of a local, so it is withdrawn before the function returns.
  eng::Canvas::UseSortingLayers(nullptr);
}

TEST_F(OverlayPartsTest, PlaceholderBuildsItsTemplateIntoItsSlot) {
  std::unique_ptr<eng::GameObject> templ = eng::Engine::CreateDetached("Badge");
  templ->AddComponent<eng::RectTransform>();
  eng::GameObject* slot = engine.CreateObject("Slot");
  slot->SetActive(false);
  auto* placeholder = slot->AddComponent<UITemplatePlaceholder>();
  // The test keeps owning the detached template; what ends up under the slot is a separate rect
  // that takes the placeholder's anchors and pivot.
  placeholder->uiTemplate = templ->GetComponent<eng::RectTransform>();
  placeholder->anchorMin = {0, 0};
  placeholder->anchorMax = {1, 1};
  placeholder->pivot = {0, 1};
  slot->SetActive(true);
  ASSERT_TRUE(placeholder->_instantiatedRect);
  EXPECT_EQ(&placeholder->_instantiatedRect->transform().parent()->gameObject(), slot);
  EXPECT_EQ(placeholder->_instantiatedRect->anchorMax(), (eng::Vec2{1, 1}));
  EXPECT_EQ(placeholder->_instantiatedRect->pivot(), (eng::Vec2{0, 1}));
}

TEST_F(OverlayPartsTest, ComponentsWithoutAnOverlayReportIt) {
  // The object is active, so the handler wakes inside AddComponent and logs there; no frame has to
  // run.
  engine.CreateObject("Lonely")->AddComponent<OverlayAnimationHandler>();
  EXPECT_TRUE(log.ContainsPart("OverlayComponents require an overlay"));
}

}  // namespace

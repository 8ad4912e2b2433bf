// The pagers and carousels: the snap scroller on a scroll view, its page buttons, the section
// pager, the shuffle carousel and the four-a-row grid cells.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/StateController.h"
#include "game/ui/animation/ShuffleAreaItem.h"
#include "engine/assets/ContentValidation.h"
#include "game/ui/buttons/ButtonMethodCaller.h"
#include "game/ui/pagers/DeActivateableButton.h"
#include "game/ui/pagers/DeActivateableUIElement.h"
#include "game/ui/pagers/FluidCellSize.h"
#include "game/ui/pagers/SectionArea.h"
#include "game/ui/pagers/ShuffleArea.h"
#include "game/ui/pagers/SnapScroll.h"
#include "game/ui/pagers/SnapScrollButton.h"
#include "tests/engine/ui/UiFixture.h"

using eng::Vec2;

namespace {

// A 600-wide view in the middle of the screen over a strip of `pages` 600-wide pages side by side,
// the first one in view.
struct SnapScrollTest : test::UiFixture {
  eng::Canvas* canvas = MakeCanvas("c");
  eng::ScrollRect* view = nullptr;
  SnapScroll* snap = nullptr;
  eng::RectTransform* content = nullptr;
  std::vector<eng::RectTransform*> pages;

  // Runs one frame at the end so the components have started before a test reads them. Pages are
  // appended without clearing, so a test that builds more than once has to empty the list itself.
  void Build(int count) {
    eng::RectTransform* viewRect = MakeRect(*canvas, "View", {0, 0}, {600, 400});
    viewRect->gameObject().AddComponent<eng::Image>()->SetColor({0, 0, 0, 0});
    content = MakeRect(*viewRect, "Content", {0, 0}, {600, 400});
    view = viewRect->gameObject().AddComponent<eng::ScrollRect>();
    view->content = content;
    view->vertical = false;
    // The content is no wider than the view although its pages reach far past it, so a movement
    // type that held it inside the view would leave it no room to travel. Unrestricted leaves the
    // resting place to the snap alone.
    view->movementType = eng::ScrollMovement::Unrestricted;
    snap = viewRect->gameObject().AddComponent<SnapScroll>();
    snap->scrollRect = view;
    snap->content = content;
    for (int i = 0; i < count; ++i) {
      pages.push_back(MakeRect(*content, "Page" + std::to_string(i), {600.0f * i, 0}, {600, 400}));
      snap->snapElements.emplace_back(pages.back());
    }
    engine.Frame();
  }
  // Where the content must be for page i to stand in the middle.
  float ContentXFor(int i) const { return content->transform().position().x - pages[i]->transform().position().x + 960; }
  // Reads 960 when page i is centred, since the view sits in the middle of the canvas.
  float PageScreenX(int i) const { return pages[i]->transform().position().x; }
};

// The answer is the page nearest the middle, moved one on by a fast enough velocity and held to
// the ends. At -550, page 0 is 550 from the middle and page 1 only 50, so page 1 wins, and 150 is
// too slow to change that. At -600 with -500 the nearest is page 1 and the flick makes it 2. At
// -300 pages 0 and 1 are both 300 away, and the tie goes to the lower index.
TEST_F(SnapScrollTest, AReleaseSnapsToTheClosestPageAndAFlickOneFurtherHeldToTheEnds) {
  Build(3);
  struct Case {
    const char* what;
    float contentX;  // the strip moved this far from its start (page 0 in the middle)
    // Negative is leftward, towards higher page numbers. A speed of 150 counts as slow and one of
    // 500 as a flick.
    float velocity;
    int expected;
  } cases[] = {
      {"a slow release near page 1", -550, 150, 1},
      {"a flick to the left at page 1", -600, -500, 2},
      {"a flick to the right at page 0", 0, 500, 0},
      {"a flick to the left at the last page", -1200, -800, 2},
      {"dragged past the first page", 700, 0, 0},
      {"dragged past the last page", -2000, -100, 2},
      {"exactly between two pages", -300, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No frame runs after the move, so the index has to come from the positions as they stand at
    // the call.
    content->SetAnchoredPosition({c.contentX, 0});
    EXPECT_EQ(snap->SnapIndexFor(c.velocity), c.expected);
  }
}

// An index of -1 means there is nowhere to snap. A destroyed page keeps its place in snapElements,
// so the survivor still answers to 1 and not 0; the leftward flick asks for 2 and is held to 1.
TEST_F(SnapScrollTest, EdgeListsNeverSnapOutsideThemselves) {
  struct Case {
    const char* what;
    int pages;
    bool destroyFirst;
    float velocity;
    int expected;
  } cases[] = {
      {"no pages", 0, false, -900, -1},
      {"a single page flicked left", 1, false, -900, 0},
      {"a single page flicked right", 1, false, 900, 0},
      {"a destroyed neighbour", 2, true, -900, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The old pointers died with the previous case's view.
    pages.clear();
    Build(c.pages);
    if (c.destroyFirst) {
      eng::Destroy(&pages[0]->gameObject());
      engine.Frame();
    }
    EXPECT_EQ(snap->SnapIndexFor(c.velocity), c.expected);
    eng::PointerEventData e;
    snap->OnEndDrag(e);  // no crash, and the view stops
    // Ending a drag stops the view even when there is no page to go to; leftover velocity would
    // carry the strip away.
    EXPECT_EQ(view->velocity(), Vec2{});
    eng::Destroy(&view->gameObject());
    engine.Frame();
  }
}

TEST_F(SnapScrollTest, ADragSnapsThePageUnderTheViewsMiddle) {
  Build(3);
  // A slow drag: the finger rests before it lets go, so the strip settles on the nearest page.
  Finger(1, eng::TouchPhase::Began, {0, 0});
  engine.Frame();
  for (int i = 1; i <= 20; ++i) {
    Finger(1, eng::TouchPhase::Moved, {-20.0f * i, 0});
    engine.Frame();
    // The first move is exempt, so a drag may take one step to be recognised.
    EXPECT_TRUE(i < 2 || snap->IsScrolling());
  }
  // Resting lets the drag's velocity die away, so nearness alone decides: at -400 page 1 is 200
  // from the middle and page 0 is 400.
  engine.RunFrames(30);
  Finger(1, eng::TouchPhase::Ended, {-400, 0});
  engine.Frame();
  EXPECT_FALSE(snap->IsScrolling());
  engine.RunSeconds(0.5f);
  EXPECT_NEAR(PageScreenX(1), 960, 1) << "page 1 was closest: it comes to the middle";

  // A quick throw to the right from page 1 goes back a page even though it travelled little.
  Gesture({0, 0}, {{40, 0}, {80, 0}, {120, 0}});
  // The throw takes the strip from -600 to about -480, where page 1 is still nearest, 120 away
  // against 480. Without its speed the strip would fall back to page 1.
  engine.RunSeconds(0.5f);
  EXPECT_NEAR(PageScreenX(0), 960, 1);
}

TEST_F(SnapScrollTest, PageButtonsSnapToThemselvesButNotDuringADrag) {
  Build(3);
  // The scroller is not assigned here: the button has to find it among its parents by the end of
  // the next frame.
  auto* button = pages[2]->gameObject().AddComponent<SnapScrollButton>();
  engine.Frame();
  ASSERT_EQ(button->snapScroll.Get(), snap) << "the nearest scroller above it";
  button->Click();
  engine.RunSeconds(0.5f);
  EXPECT_NEAR(PageScreenX(2), 960, 1);
  eng::PointerEventData e;
  // Calling the handler directly marks the scroller as dragging without a finger. OnEndDrag has to
  // follow, or the button stays refused.
  snap->OnDrag(e);
  EXPECT_FALSE(button->CanClick());
  snap->OnEndDrag(e);
  EXPECT_TRUE(button->CanClick());
}

// Sets up its own view instead of calling Build, because this scroller needs a layout group and
// gets no ScrollRect. Half of the 500 width goes on each side as padding, which lets the first and
// last elements reach the middle.
TEST_F(SnapScrollTest, CentringOuterElementsPadsTheLayoutByHalfTheView) {
  eng::RectTransform* viewRect = MakeRect(*canvas, "View", {0, 0}, {500, 400});
  eng::RectTransform* strip = MakeRect(*viewRect, "Content", {0, 0}, {500, 400});
  auto* group = strip->gameObject().AddComponent<eng::HorizontalLayoutGroup>();
  auto* s = viewRect->gameObject().AddComponent<SnapScroll>();
  s->content = strip;
  s->centerOuterElements = true;
  // Capturing has to begin before the frame, because the width is logged while that frame runs.
  eng::LogCapture log;
  engine.Frame();
  EXPECT_EQ(group->padding.left, 250);
  EXPECT_EQ(group->padding.right, 250);
  EXPECT_TRUE(log.Contains("WIDTH IS 500"));
}

// Five sections 10 units apart under a content at the origin; the pager sits at the origin.
struct SectionAreaTest : ::testing::Test {
  eng::Engine engine;
  eng::GameObject* contentObject = engine.CreateObject("Content");
  std::vector<DeActivateableUIElement*> parts;

  // Puts the section numbered front under the pager: for 3 the content goes to -30, and section 3,
  // at 30 inside it, lands at x 0. The pager joins an inactive object so that its fields are set
  // before it wakes. Activating it picks the front section at once, so frontIndex can be read
  // without running a frame.
  SectionArea* Build(int sections, int front, float threshold = 1) {
    for (int i = 0; i < sections; ++i) {
      auto* section = engine.CreateObject("Section" + std::to_string(i));
      section->transform().SetParent(&contentObject->transform(), false);
      section->transform().SetLocalPosition(Vec2{10.0f * i, 0});
      auto* part = engine.CreateObject("Part");
      part->transform().SetParent(&section->transform(), false);
      parts.push_back(part->AddComponent<DeActivateableUIElement>());
    }
    contentObject->transform().SetLocalPosition(Vec2{-10.0f * front, 0});
    auto* go = engine.CreateObject("Pager");
    go->SetActive(false);
    auto* pager = go->AddComponent<SectionArea>();
    pager->_content = contentObject;
    pager->_treshold = {threshold, 0};
    go->SetActive(true);
    return pager;
  }
  // The points are positions relative to a press at the origin, not steps. OnUp takes no position,
  // so the last point of the path settles the outcome.
  static void Drag(SectionArea& pager, std::vector<Vec2> path) {
    pager.OnDown({0, 0});
    for (Vec2 p : path) pager.OnDrag(p);
    pager.OnUp();
  }
};

// The start of a drag fixes its axis, and what follows is judged along it. With a threshold of 1,
// a drag of 0.9 stays and one of 2.5 steps one section, rightward meaning a higher index. In the
// vertical case {0.1, 0.4} fixes the axis, so the later 6 to the right counts for nothing.
TEST_F(SectionAreaTest, AReleaseStepsOneSectionPastItsThresholdHeldToTheEnds) {
  struct Case {
    const char* what;
    int sections, front;
    std::vector<Vec2> drag;
    int expected;
  } cases[] = {
      {"within the threshold", 5, 3, {{0.5f, 0}, {0.9f, 0}}, 3},
      {"2.5 to the right from section 3", 5, 3, {{0.5f, 0}, {2.5f, 0}}, 4},
      {"2.5 to the right from the last", 5, 4, {{0.5f, 0}, {2.5f, 0}}, 4},
      {"to the left from section 3", 5, 3, {{-0.5f, 0}, {-2.5f, 0}}, 2},
      {"to the left from the first", 5, 0, {{-0.5f, 0}, {-2.5f, 0}}, 0},
      {"up before sideways", 5, 2, {{0.1f, 0.4f}, {2.5f, 0.4f}, {6, 0.4f}}, 2},
      {"a single section", 1, 0, {{0.5f, 0}, {5, 0}}, 0},
      {"no sections", 0, 0, {{0.5f, 0}, {5, 0}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Goes backwards because a removed child would shift the indices after it. Destruction is
    // immediate because the cases share the content object, and the next pager must find its own
    // sections there and no old ones.
    for (int i = contentObject->transform().childCount() - 1; i >= 0; --i)
      eng::DestroyImmediate(&contentObject->transform().GetChild(i)->gameObject());
    parts.clear();
    SectionArea* pager = Build(c.sections, c.front);
    ASSERT_EQ(pager->frontIndex(), c.sections ? c.front : -1);
    Drag(*pager, c.drag);
    EXPECT_EQ(pager->frontIndex(), c.expected);
    // The release clears the axis, so the next drag decides afresh.
    EXPECT_EQ(pager->dragDirection(), SectionArea::UNDECIDED);
    // Parts were added in section order, so the index of a part is also that of its section.
    for (size_t i = 0; i < parts.size(); ++i)
      EXPECT_EQ(parts[i]->isActive, static_cast<int>(i) == c.expected) << "part of section " << i;
    eng::DestroyImmediate(&pager->gameObject());
  }
}

TEST_F(SectionAreaTest, AVerticalDragNeverMovesTheSectionsAndASnapEasesThere) {
  SectionArea* pager = Build(5, 2);
  pager->OnDown({0, 0});
  pager->OnDrag({0.1f, 0.5f});  // decides vertical, keeping both parts this once
  EXPECT_EQ(pager->dragDirection(), SectionArea::VERTICAL);
  pager->OnDrag({4, 0.6f});
  EXPECT_EQ(pager->offset().x, 0);
  EXPECT_EQ(pager->target().x, -20) << "the content stays where it was";
  pager->OnUp();
  EXPECT_EQ(pager->frontIndex(), 2);

  // Reusing the pager shows that the vertical choice does not outlive its release. The target
  // jumps to -10 * 3 = -30 at the release, before any frame has run; the content itself follows
  // over later frames.
  Drag(*pager, {{0.4f, 0}, {3, 0}});  // horizontal: on to section 3
  ASSERT_EQ(pager->frontIndex(), 3);
  EXPECT_EQ(pager->target(), Vec2(-30, 0));
  engine.RunSeconds(2);
  EXPECT_NEAR(contentObject->transform().localPosition().x, -30, 0.05f);
}

// The pager reads the finger itself, in the main camera's world units (a 1280 x 720 screen seeing
// 10 units of height: 72 pixels a unit), wherever on the screen the drag is.
TEST_F(SectionAreaTest, AScriptedFingerDragStepsTheSectionsThroughTheMainCamera) {
  eng::InputSystem input{engine};
  input.SetScreen(1280, 720, 96);
  auto* cameraObject = engine.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->AddComponent<eng::Camera>()->orthographicSize = 5;
  SectionArea* pager = Build(3, 0);
  engine.Frame();
  const Vec2 start{1000, 200};  // far from the pager itself
  eng::ScriptedInput drag;
  drag.AddTouch(0, 1, eng::TouchPhase::Began, start);
  // One step is 18 / 72 = 0.25 units, so ten of them end 2.5 units from the press.
  for (int i = 1; i <= 10; ++i) drag.AddTouch(i, 1, eng::TouchPhase::Moved, start + Vec2{18.0f * i, 0});
  drag.AddTouch(11, 1, eng::TouchPhase::Ended, start + Vec2{180, 0});
  input.Play(drag);
  // The script covers frames 0 to 11. Stopping after six catches the finger still down, about 1.25
  // units along; the next six play the rest and the lift.
  engine.RunFrames(6);
  EXPECT_TRUE(pager->isDown());
  EXPECT_EQ(pager->dragDirection(), SectionArea::HORIZONTAL);
  EXPECT_GT(contentObject->transform().localPosition().x, 0.1f) << "the strip eases after the finger";
  engine.RunFrames(6);
  EXPECT_FALSE(pager->isDown());
  EXPECT_EQ(pager->frontIndex(), 1) << "2.5 units to the right, past the threshold of 1";
  // The content followed the finger to the right, yet section 1 is centred at -10, so the ease has
  // to turn round after the release.
  engine.RunSeconds(2);
  EXPECT_NEAR(contentObject->transform().localPosition().x, -10, 0.05f);
}

// Logs its id and never reports done by itself, so the carousel waits until the test calls
// DoneShowing. The items share one static pointer to the log, which must be set before the first
// Show and cleared before the vector goes.
struct ShowLog : ShuffleAreaItem {
  ENG_TYPE(ShowLog, ShuffleAreaItem)
  static inline std::vector<int>* shown = nullptr;
  int id = 0;
  void Show() override { shown->push_back(id); }
};

// With three items, entering the state shows 0 and the four reports add 1, 2, 0 and 1. A lone item
// is not shown again after its report, and an empty carousel shows nothing and warns once.
TEST(ShuffleAreaTest, TheCarouselCyclesItsItemsOrShowsASingleOneOnce) {
  using S = StateController::UIState;
  struct Case {
    int items;
    std::vector<int> expected;  // shown after each of four Done reports
  } cases[] = {{3, {0, 1, 2, 0, 1}}, {1, {0}}, {0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    eng::Engine engine;
    std::vector<int> shown;
    ShowLog::shown = &shown;
    auto* statesObject = engine.CreateObject("states");
    // Both this object and the strip stay inactive until their fields are filled in, so their
    // components wake with them in place.
    statesObject->SetActive(false);
    auto* states = statesObject->AddComponent<StateController>();
    states->SetInitialState({S::MAIN_MENU, true});
    statesObject->SetActive(true);
    auto* strip = engine.CreateObject("strip");
    strip->SetActive(false);
    auto* carousel = strip->AddComponent<ShuffleArea>();
    carousel->states = {S::PAUSE};
    std::vector<ShowLog*> items;
    for (int i = 0; i < c.items; ++i) {
      auto* go = engine.CreateObject("item");
      go->transform().SetParent(&strip->transform(), false);
      go->transform().SetLocalPosition(Vec2{100.0f * i, 0});
      items.push_back(go->AddComponent<ShowLog>());
      items.back()->id = i;
      carousel->_items.emplace_back(items.back());
    }
    strip->SetActive(true);
    eng::LogCapture log;
    engine.Frame();
    EXPECT_TRUE(shown.empty()) << "nothing before its state shows";
    states->ChangeState(S::PAUSE, false, true);
    engine.RunSeconds(1);
    if (c.items > 0) EXPECT_NEAR(strip->transform().localPosition().x, 0, 1e-3f);
    // The item count is part of the condition because index() cannot name an element of an empty
    // list.
    for (int k = 0; k < 4 && c.items > 0; ++k) {
      items[static_cast<size_t>(carousel->index())]->DoneShowing();
      engine.RunSeconds(1);
    }
    EXPECT_EQ(shown, c.expected);
    // The strip moves against its items: item 1 sits at 100 inside it, so the strip ends at -100.
    if (c.items == 3) EXPECT_NEAR(strip->transform().localPosition().x, -100, 1e-3f) << "slid to item 1";
    if (c.items == 0) EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
    ShowLog::shown = nullptr;
  }
}

// Three gaps come off the width and four cells share the rest: (400 - 3 * 10) / 4 = 92.5. The
// height is 1.3 times that, 120.25; the target's height of 50 and the row spacing of 3 play no
// part. A width of 20 would give (20 - 30) / 4 = -2.5, which is held to zero.
TEST(FluidCellSizeTest, FourCellsARowShareTheTargetsWidth) {
  struct Case {
    float width, spacing;
    Vec2 cell;
  } cases[] = {{400, 10, {92.5f, 120.25f}}, {400, 0, {100, 130}}, {0, 10, {0, 0}}, {20, 10, {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    eng::Engine engine;
    auto* target = engine.CreateObject("target")->AddComponent<eng::RectTransform>();
    target->SetSizeDelta({c.width, 50});
    auto* go = engine.CreateObject("grid");
    auto* grid = go->AddComponent<eng::GridLayoutGroup>();
    grid->spacing = {c.spacing, 3};
    go->AddComponent<FluidCellSize>()->targetTransform = target;
    engine.Frame();
    EXPECT_NEAR(grid->cellSize.x, c.cell.x, 1e-4f);
    EXPECT_NEAR(grid->cellSize.y, c.cell.y, 1e-4f);
  }
}

// A section's button works only while its section is in front; a part with no button to switch is
// refused by the content check and does nothing when called.
TEST(DeActivateableButtonTest, ItSwitchesItsButtonAndContentWithoutOneIsRefused) {
  // Keeps the refused field names and drops the messages. Asking for the database aborts, so the
  // check has to do without it.
  struct Issues : eng::ContentIssues {
    void Report(const std::string& field, const std::string&) override { fields.push_back(field); }
    eng::ContentDatabase& database() override { std::abort(); }
    std::vector<std::string> fields;
  };
  eng::Engine engine;
  eng::GameObject* card = engine.CreateObject("Card");
  auto* button = card->AddComponent<ButtonMethodCaller>();
  // No button is assigned: the part finds the one on its own object, and the label further down
  // has none to find.
  auto* part = card->AddComponent<DeActivateableButton>();
  engine.Frame();
  EXPECT_TRUE(button->IsEnabled()) << "its own state until the pager calls";
  part->DeActivate();
  EXPECT_FALSE(part->isActive);
  EXPECT_FALSE(button->IsEnabled());
  part->Activate();
  EXPECT_TRUE(part->isActive);
  EXPECT_TRUE(button->IsEnabled());
  Issues fine;
  part->ValidateContent(fine);
  EXPECT_TRUE(fine.fields.empty());

  auto* alone = engine.CreateObject("Label")->AddComponent<DeActivateableButton>();
  Issues refused;
  alone->ValidateContent(refused);
  EXPECT_EQ(refused.fields, std::vector<std::string>{"_button"});
  // The state is still recorded when there is no button to switch.
  alone->DeActivate();
  EXPECT_FALSE(alone->isActive);
}

}  // namespace

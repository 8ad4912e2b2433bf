/*
 * Plays the motions of UI elements on a running engine and reads the scale, colour, size, position
 * or angle they leave behind. In most cases a UIShowHideAnimation on the same object takes the
 * Show and Hide calls and passes them to the motions beside it, which tween or jump to their end
 * values. The swatch faders work without it and are called directly. Shows and hides last 0.5 s
 * with linear easing, so values halfway can be worked out by hand. Component order matters: it
 * decides which motion plays first and which tween survives on a shared transform.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/support/FakeUiSettings.h"
#include "game/ui/animation/SwatchColorFader.h"
#include "game/ui/animation/UIColorFadeAnimation.h"
#include "game/ui/animation/UIFadeAnimation.h"
#include "game/ui/animation/UIResizeAnimation.h"
#include "game/ui/animation/UIRotateAnimation.h"
#include "game/ui/animation/UIScaleAnimation.h"
#include "game/ui/animation/UIShowHideAnimation.h"
#include "game/ui/animation/UISlideAnimation.h"
#include "game/ui/animation/UISwatchColorFader.h"

namespace {

// Show and hide take 0.5 s, linear.
struct MotionTest : ::testing::Test {
  test::FakeResources resources;
  test::FakeUiSettings ui{resources, 0.5f, 0.5f};
  eng::Engine engine;

  void SetUp() override { ui.UseEase(resources, eng::Ease::Linear); }

  // An inactive element object with a rectangle and an image; Wake() adds the state machine last
  // and activates it, so the motions added before are prepared.
  eng::GameObject* Card() {
    auto* go = engine.CreateObject("card");
    // Keeps the components from starting while a test is still adding them and setting their
    // fields.
    go->SetActive(false);
    go->AddComponent<eng::RectTransform>();
    go->AddComponent<eng::Image>();
    return go;
  }
  UIShowHideAnimation* Wake(eng::GameObject* go) {
    auto* element = go->AddComponent<UIShowHideAnimation>();
    // A finished hide would otherwise deactivate the object; here it stays active between hides
    // and shows.
    element->setInactiveOnHide = false;
    go->SetActive(true);
    engine.Frame();
    return element;
  }
};

TEST_F(MotionTest, ScaleEndsAtItsHideScaleInstantOrNot) {
  for (bool instant : {true, false}) {
    auto* go = Card();
    auto* scale = go->AddComponent<UIScaleAnimation>();
    scale->hideScale = 0.5f;
    UIShowHideAnimation* element = Wake(go);
    element->Hide(instant, 0);
    if (!instant) {
      engine.RunSeconds(0.25f);
      // Halfway from 1 to 0.5 is 0.75. The scale moves by 1 per second here, so the tolerance
      // allows for about 0.03 s of frame rounding.
      EXPECT_NEAR(go->transform().localScale().x, 0.75f, 0.03f);
    }
    engine.RunSeconds(0.5f);
    // The comparison is exact: the tween has to land on its end value, not merely near it.
    EXPECT_EQ(go->transform().localScale(), eng::Vec2(0.5f, 0.5f)) << "instant " << instant;
    element->Show(true, 0);
    // No frame runs in between, so an instant show has to set the scale inside the call.
    EXPECT_EQ(go->transform().localScale(), eng::Vec2(1, 1));
  }
}

TEST_F(MotionTest, FadeChildrenFadesInactiveChildrenTooAndKeepsTheirColour) {
  auto* go = Card();
  auto* fade = go->AddComponent<UIFadeAnimation>();
  fade->fadeChildren = true;
  fade->minAlpha = 0.2f;
  auto* child = engine.CreateObject("label");
  child->transform().SetParent(&go->transform());
  auto* childImage = child->AddComponent<eng::Image>();
  childImage->SetColor({1, 0, 0, 1});
  // The child is inactive before the element wakes up, so the fade has to look for inactive
  // children as well.
  child->SetActive(false);
  UIShowHideAnimation* element = Wake(go);
  element->Hide(false, 0);
  engine.RunSeconds(0.6f);
  EXPECT_NEAR(go->GetComponent<eng::Image>()->color().a, 0.2f, 1e-4f);
  // Red stays at 1 while alpha falls, so the fade writes alpha alone and does not replace the
  // colour.
  EXPECT_EQ(childImage->color().r, 1);
  EXPECT_NEAR(childImage->color().a, 0.2f, 1e-4f);
  element->Show(true, 0);
  EXPECT_EQ(childImage->color(), eng::Color(1, 0, 0, 1));
}

TEST_F(MotionTest, WindowsStaggerShowsAndMirrorForHides) {
  auto* go = Card();
  auto* first = go->AddComponent<UIColorFadeAnimation>();
  auto& red = resources.AddAsset<ColorSwatch>("red");
  red.color = {1, 0, 0, 1};
  auto& clear = resources.AddAsset<ColorSwatch>("clear");
  // Same red as the show swatch with no alpha, so alpha alone tells how far this motion has come.
  clear.color = {1, 0, 0, 0};
  first->showSwatch = &red;
  first->hideSwatch = &clear;
  // The range is a share of the whole time. On a show of 0.5 s the colour runs from 0 to 0.25 s
  // and the size from 0.25 to 0.5 s. A hide mirrors this: {0.5, 1} becomes {0, 0.5}, so the size
  // goes first.
  first->timeRange = {0, 0.5f};
  auto* second = go->AddComponent<UIResizeAnimation>();
  second->showSize = {200, 100};
  second->hideSize = {0, 0};
  second->timeRange = {0.5f, 1};
  UIShowHideAnimation* element = Wake(go);
  auto* image = go->GetComponent<eng::Image>();
  auto* rect = go->GetComponent<eng::RectTransform>();

  element->Hide(false, 0);  // mirrored: the resize hides first, then the colour
  engine.RunSeconds(0.25f);
  // At 0.25 s the resize window has just closed and the colour window is about to open. The loose
  // bounds leave room for a frame either way.
  EXPECT_LT(rect->sizeDelta().x, 5);
  EXPECT_GT(image->color().a, 0.95f);
  engine.RunSeconds(0.3f);
  EXPECT_EQ(image->color(), clear.color);

  element->Show(false, 0);  // the colour first, then the size
  engine.RunSeconds(0.25f);
  EXPECT_GT(image->color().a, 0.95f);
  EXPECT_LT(rect->sizeDelta().x, 5);
  engine.RunSeconds(0.3f);
  EXPECT_EQ(rect->sizeDelta(), eng::Vec2(200, 100));
}

// Both motions are told to hide in the same call, in component order. The later one kills the
// earlier tween before it has taken a step, so the scale stays at 1 and never heads for 0.5. A
// colour fade and a resize, by contrast, run side by side in the test above.
TEST_F(MotionTest, ATransformMotionKillsTheRunningOneOnTheSameTransform) {
  auto* go = Card();
  auto* scale = go->AddComponent<UIScaleAnimation>();
  scale->hideScale = 0.5f;
  auto* resize = go->AddComponent<UIResizeAnimation>();
  // Equal sizes make the result of the resize the same in either direction.
  resize->showSize = resize->hideSize = {50, 50};
  UIShowHideAnimation* element = Wake(go);
  element->Hide(false, 0);  // the resize plays second and kills the scale's tween
  engine.RunSeconds(0.6f);
  EXPECT_EQ(go->transform().localScale(), eng::Vec2(1, 1));
  EXPECT_EQ(go->GetComponent<eng::RectTransform>()->sizeDelta(), eng::Vec2(50, 50));
}

// The offset is half the screen plus the whole element: 1080 / 2 + 300 = 840 sideways, 1920 / 2 +
// 200 = 1160 up or down. Up is positive.
TEST(UISlideAnimation, EdgeOffsetsPutTheElementJustOutside) {
  using E = UISlideAnimation::Edges;
  eng::Vec2 screen{1080, 1920}, element{300, 200};
  struct Case {
    E edge;
    eng::Vec2 offset;
  } cases[] = {{E::LEFT, {-840, 0}}, {E::RIGHT, {840, 0}}, {E::TOP, {0, 1160}}, {E::BOTTOM, {0, -1160}}};
  for (const Case& c : cases) EXPECT_EQ(UISlideAnimation::EdgeOffset(c.edge, element, screen), c.offset);
}

TEST_F(MotionTest, SlideOfAnElementThatStartsHiddenKeepsItsAuthoredPosition) {
  auto* go = Card();
  go->GetComponent<eng::RectTransform>()->SetAnchoredPosition({30, 40});
  // Added before the slide on purpose, the reverse of Wake(), so that the starting hide reaches
  // the slide before the slide has started itself.
  auto* element = go->AddComponent<UIShowHideAnimation>();
  element->startHidden = true;
  auto* slide = go->AddComponent<UISlideAnimation>();
  slide->hideOffset = {0, -500};
  go->SetActive(true);
  engine.Frame();  // the state machine starts before the slide: the hide plays first
  auto* rect = go->GetComponent<eng::RectTransform>();
  // The hide offset is added to the authored position: 40 - 500 = -460.
  EXPECT_EQ(rect->anchoredPosition(), eng::Vec2(30, -460));
  // The slide has to note the authored position before the hide moves the element; noted
  // afterwards, a show would return to the hidden place.
  EXPECT_EQ(slide->StartAnchoredPosition(), eng::Vec2(30, 40));
  element->Show(false, 0);
  engine.RunSeconds(0.25f);
  element->Hide(false, 0);  // kills the running show: no tug of war
  // Two more calls in the same step, with the first show halfway. Only the last one may decide
  // where the element ends up.
  element->Show(false, 0);
  engine.RunSeconds(0.6f);
  EXPECT_EQ(rect->anchoredPosition(), eng::Vec2(30, 40));
}

TEST_F(MotionTest, RotateHidesToANewRandomAngleWithinRange) {
  // A fixed seed makes the angles the same on every run.
  eng::Random::InitState(3);
  auto* go = Card();
  go->transform().SetLocalRotation(10);
  auto* rotate = go->AddComponent<UIRotateAnimation>();
  rotate->minHideRotateAmount = {0, 0, -30};
  rotate->maxHideRotateAmount = {0, 0, 30};
  UIShowHideAnimation* element = Wake(go);
  std::vector<float> angles;
  for (int i = 0; i < 4; ++i) {
    element->Hide(true, 0);  // instant: a tween of no length, done at the next step
    engine.Frame();
    angles.push_back(go->transform().localRotation());
    // The random amount is added to the authored 10 degrees, so the angle lies between -20 and 40.
    EXPECT_GE(angles.back(), 10 - 30 - 1e-3f);
    EXPECT_LE(angles.back(), 10 + 30 + 1e-3f);
    element->Show(true, 0);
    engine.Frame();
    // Each show returns to the authored angle, so the next hide starts from 10 again and the
    // amounts do not pile up over the four rounds.
    EXPECT_NEAR(go->transform().localRotation(), 10, 1e-3f);
  }
  // A new amount is drawn for each hide, not once for the component.
  EXPECT_NE(angles[0], angles[1]);
}

TEST_F(MotionTest, SwatchFadersSetFadeAndBlend) {
  auto& half = resources.AddAsset<ColorSwatch>("half");
  half.color = {0.5f, 0.5f, 0.5f, 1};
  auto& blue = resources.AddAsset<ColorSwatch>("blue");
  blue.color = {0, 0, 1, 1};

  auto* sprite = engine.CreateObject("sprite")->AddComponent<eng::SpriteRenderer>();
  auto* world = sprite->gameObject().AddComponent<SwatchColorFader>();
  world->SetSpriteRenderer(sprite);
  auto& white = resources.AddAsset<ColorSwatch>("white");
  world->ApplySwatch(&white);  // the sprite is white already: nothing, not even the memory
  EXPECT_EQ(world->CurrentSwatch(), nullptr);
  world->FadeToSwatch(&blue);
  // The fade takes the default 0.5 s; the extra 0.05 s covers the last frame.
  engine.RunSeconds(0.55f);
  EXPECT_EQ(sprite->color, blue.color);
  EXPECT_EQ(world->CurrentSwatch(), &blue);

  auto* go = Card();
  go->SetActive(true);
  auto* fader = go->AddComponent<UISwatchColorFader>();
  auto* image = go->GetComponent<eng::Image>();
  image->SetColor({0, 0, 0, 1});
  fader->FadeToSwatch(&half);  // +0.5 on every colour channel
  // Each fade works out its change from the colour at the time of the call, and no time has passed
  // since black. Blue therefore gains 0.5 and 1, which makes 1.5 with no clamping, while red gains
  // 0.5 and 0.
  fader->FadeToSwatch(&blue);  // +1 on blue: both changes add up
  engine.RunSeconds(0.55f);
  EXPECT_NEAR(image->color().r, 0.5f, 1e-4f);
  EXPECT_NEAR(image->color().b, 1.5f, 1e-4f);
  EXPECT_EQ(fader->CurrentSwatch(), &blue);
  // Sets the colour outright, without adding to the blended 1.5 and without waiting for a frame.
  fader->ApplySwatch(&half);
  EXPECT_EQ(image->color(), half.color);
}

}  // namespace

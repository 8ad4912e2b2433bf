/*
 * Checks how canvases size themselves, how their graphics are ordered, what draw commands they
 * give, and how a canvas in the world is placed and touched. The fixture supplies the engine, the
 * input and helpers that build elements. Layout, commands and touches are read after
 * engine.Frame(), which brings them up to date, while the drawing order is collected straight from
 * the current objects.
 */
#include <gtest/gtest.h>

#include "engine/render/SortingLayers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElements.h"
#include "tests/engine/ui/UiFixture.h"

using eng::Vec2;

namespace {

// DrawOrder returns object names from back to front, so a later name is drawn over an earlier one.
struct CanvasTest : test::UiFixture {
  std::vector<std::string> DrawOrder() {
    std::vector<std::string> out;
    for (auto& e : eng::CollectUiElements()) out.push_back(e.graphic->gameObject().name);
    return out;
  }
};

TEST_F(CanvasTest, ScreenCanvasCoversTheScreen1080UnitsHighOr1920UnitsAcross) {
  // A screen taller than wide (a phone held upright) keeps the 1920 units across and grows taller.
  const std::pair<Vec2, Vec2> screens[] = {{{1920, 1080}, {1920, 1080}},
                                           {{1280, 720}, {1920, 1080}},
                                           {{1080, 2160}, {1920, 3840}},
                                           {{720, 1280}, {1920, 3413.3333f}},
                                           {{1440, 1080}, {1440, 1080}},
                                           {{2400, 1080}, {2400, 1080}}};
  // One canvas serves all the screens, so each step also shows that it adapts to a changed size.
  auto* canvas = MakeCanvas("c");
  for (auto& [screen, units] : screens) {
    input.SetScreen(static_cast<int>(screen.x), static_cast<int>(screen.y), 96);
    engine.Frame();
    auto& rt = canvas->rectTransform();
    EXPECT_FLOAT_EQ(rt.size().x, units.x) << screen.x << "x" << screen.y;
    EXPECT_NEAR(rt.size().y, units.y, 0.01f);
    // On the 1080x2160 screen the scale is 1080 / 1920 = 0.5625, and 2160 / 0.5625 gives the 3840
    // units of height.
    EXPECT_NEAR(canvas->scaleFactor(), screen.y / units.y, 1e-5f);
    EXPECT_EQ(rt.worldRect(), (eng::Rect{0, 0, screen.x, screen.y}));
  }
}

TEST_F(CanvasTest, DrawOrderByLayerValueOrderAndTreeWithNestedCanvases) {
  // A has the higher order but B the higher layer, so b1 comes last: order counts only within a
  // layer.
  auto* a = MakeCanvas("A", 10);
  auto* b = MakeCanvas("B", 3, "UI");
  MakeImage(*a, "a1", {}, {10, 10});
  auto* nested = MakeRect(*a, "nested", {}, {10, 10})->gameObject().AddComponent<eng::Canvas>();
  MakeImage(*nested, "n1", {}, {10, 10});
  MakeImage(*a, "a2", {}, {10, 10});
  MakeImage(*b, "b1", {}, {10, 10});
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"a1", "n1", "a2", "b1"}))
      << "a nested canvas without override is part of A";

  // From here the nested canvas sorts by its own values. Order 11 beats A's 10, so n1 leaves its
  // place in the tree and follows a2.
  nested->overrideSorting = true;
  nested->sortingOrder = 11;
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"a1", "a2", "n1", "b1"}));
  nested->sortingLayerName = "UI";
  nested->sortingOrder = 4;
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"a1", "a2", "b1", "n1"}));

  a->SetEnabled(false);  // hides A's own graphics; the nested canvas decides for itself
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"b1", "n1"}));
}

TEST_F(CanvasTest, DrawCommandsCarryWorldGeometryTextAndClip) {
  auto* canvas = MakeCanvas("c");
  auto* img = MakeImage(*canvas, "img", {100, 0}, {200, 100});
  img->sprite = "button";
  img->SetColor({1, 0, 0, 1});
  auto* mask = MakeRect(*canvas, "mask", {0, 0}, {50, 50});
  // The mask has no graphic and gives no command of its own, which is why only two are expected
  // below.
  mask->gameObject().AddComponent<eng::RectMask>();
  auto* text = MakeRect(*mask, "label", {0, 0}, {300, 60})->gameObject().AddComponent<eng::Text>();
  text->SetText("你好 Brumlo");
  text->alignment = eng::TextAnchor::MiddleCenter;
  engine.Frame();
  const auto& cmds = ui.lastCommands();
  // Stops the test before the indexing below if a command is missing.
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].kind, eng::UiDrawCommand::Kind::Mesh);
  EXPECT_EQ(cmds[0].sprite, "button");
  EXPECT_FLOAT_EQ(cmds[0].mesh.area(), 200 * 100);
  // Centred at x 100 and 200 by 100 in size, the image spans 0 to 200 and -50 to 50; the first
  // vertex is its bottom left corner.
  EXPECT_EQ(cmds[0].mesh.vertices[0].position, Screen({0, -50}));
  EXPECT_EQ(cmds[0].mesh.vertices[0].color, (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(cmds[1].kind, eng::UiDrawCommand::Kind::Text);
  EXPECT_EQ(cmds[1].text, "你好 Brumlo");
  EXPECT_TRUE(cmds[1].clipped);
  // The clip is the mask's rectangle, not the label's: 50 by 50 around the centre (960, 540)
  // starts at 960 - 25 = 935 and 540 - 25 = 515.
  EXPECT_EQ(cmds[1].clip, (eng::Rect{935, 515, 50, 50}));
}

TEST_F(CanvasTest, WorldSpaceCanvasFollowsItsObjectAndIsHitThroughTheCamera) {
  auto* fighter = engine.CreateObject("fighter");
  auto* go = engine.CreateObject("overhead");
  go->transform().SetParent(&fighter->transform(), false);
  auto* canvas = go->AddComponent<eng::Canvas>();
  canvas->renderMode = eng::RenderMode::WorldSpace;
  canvas->rectTransform().SetSizeDelta({2, 1});  // world units
  auto* bar = MakeButton(*canvas, "bar", {0, 0.25f}, {2, 0.5f});
  (void)bar;
  // Only the parent moves. The 2 by 1 canvas centred on (10, 3) must then start at (9, 2.5).
  fighter->transform().SetPosition(eng::Vec2{10, 3});
  engine.Frame();
  EXPECT_EQ(canvas->rectTransform().worldRect(), (eng::Rect{9, 2.5f, 2, 1}));
  ASSERT_EQ(ui.lastCommands().size(), 1u);
  EXPECT_FALSE(ui.lastCommands()[0].screenSpace);

  // A camera showing 100 pixels per world unit, world origin at the screen's bottom left.
  ui.events().SetScreenToWorld([](Vec2 s, const eng::Canvas&) { return s / 100.0f; });
  // Pixel (1000, 300) maps to (10, 3) in the world. The bar spans y 3 to 3.5, so this touch lies
  // on its lower edge, which counts as inside.
  input.Push(eng::InputEvent::Finger(eng::InputEvent::Type::FingerDown, 1, {1000, 300}));
  engine.Frame();
  input.Push(eng::InputEvent::Finger(eng::InputEvent::Type::FingerUp, 1, {1000, 300}));
  engine.Frame();
  EXPECT_EQ(lines, (std::vector<std::string>{"bar.down", "bar.up", "bar.click"}));
}

}  // namespace

/*
 * Sends pointer gestures to a button on a canvas and compares the hooks it ran, in order.
 */
#include <gtest/gtest.h>

#include "game/ui/buttons/UIButton.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class TapButton : public UIButton {
  ENG_TYPE(TapButton, UIButton)
  std::vector<std::string> said;
  void ClickAction() override { said.push_back("click"); }
  // Notes the call, then passes it on, so the base button still does its own press and release
  // work.
  void Pressed() override {
    said.push_back("down");
    UIButton::Pressed();
  }
  void Released() override {
    said.push_back("up");
    UIButton::Released();
  }
};

struct UIButtonPointerTest : test::UiFixture {
  TapButton* button = nullptr;
  void SetUp() override {
    auto* canvas = MakeCanvas("menu");
    auto* image = MakeImage(*canvas, "play", {0, 0}, {200, 100});
    button = image->gameObject().AddComponent<TapButton>();
    engine.Frame();
  }
};

TEST_F(UIButtonPointerTest, PressReleaseAndClickComeFromThePointer) {
  Gesture({10, 10}, {});
  EXPECT_EQ(button->said, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(UIButtonPointerTest, ReleaseAwayFromTheButtonIsNoClick) {
  // The pointer leaves the 200 x 100 image before it lets go. The button that was pressed still
  // gets the release, but no click follows.
  Gesture({10, 10}, {{500, 400}});
  EXPECT_EQ(button->said, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UIButtonPointerTest, RefusedClickRunsNoAction) {
  // Disabling stops the click action alone.
  button->Disable();
  Gesture({10, 10}, {});
  EXPECT_EQ(button->said, (std::vector<std::string>{"down", "up"})) << "press and release still reach it";
}

}  // namespace

/*
 * Runs the pop-up for missing coins from the content database to the pixels on a software screen.
 * A failed removal of coins opens it, and the test then reads pixels and taps to see it dim, hold
 * and close. Drawing, input, text measuring and translations are real parts joined in SetUp, and
 * TearDown detaches them before they are destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/ContentDatabase.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Localization.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/GlyphTextMeasurer.h"
#include "engine/ui/UiDrawer.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/Currency.h"
#include "game/support/EconomyFixture.h"
#include "game/ui/overlays/OverlayManager.h"

namespace {

// The shipped coins and their pop-up on a 960 x 540 software screen (two canvas units per pixel).
struct NotEnoughCoinsPopUpTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    ASSERT_TRUE(device);
    ui.SetRenderer(&drawer);
    input.SetScreen(960, 540, 96);
    eng::TextMeasurer::Set(&measurer);
    ASSERT_TRUE(localization.LoadTables(eng::Localization::DefaultTextsDir()));
  }
  void TearDown() override {
    // The measurer and the drawer are members of this fixture, so their pointers are withdrawn and
    // the engine is shut down while both still exist.
    eng::TextMeasurer::Set(nullptr);
    ui.SetRenderer(nullptr);
    engine.Shutdown();
    EconomyFixture::TearDown();
  }
  void Draw() {
    device->Begin(SKY);
    engine.Frame();
  }
  // Press and release go into separate frames, so the interface sees a finger held down before it
  // lifts.
  void Tap(eng::Vec2 screen) {
    input.Push(eng::InputEvent::Finger(eng::InputEvent::Type::FingerDown, 0, screen));
    engine.Frame();
    input.Push(eng::InputEvent::Finger(eng::InputEvent::Type::FingerUp, 0, screen));
    engine.Frame();
  }

  static constexpr eng::Color SKY{0.3f, 0.6f, 0.9f, 1};
  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  std::unique_ptr<eng::RenderDevice> device =
      eng::RenderDevice::Create(eng::RenderBackend::Software, 960, 540);
  eng::UiDrawer drawer{*device};
  eng::GlyphTextMeasurer measurer{device->glyphs()};
  eng::ContentDatabase db;
  eng::Localization localization;
};

TEST_F(NotEnoughCoinsPopUpTest, DimsTheScreenShowsItsPanelAndClosesFromItsButton) {
  auto* coins = db.Load<Currency>("data/economy/coins.json");
  ASSERT_NE(coins, nullptr);
  coins->SetAmount(7);
  // Asking for 10 with 7 in hand fails, and that failure is what brings up the pop-up.
  EXPECT_FALSE(coins->Remove(10));
  Overlay* popUp = OverlayManager::script()->GetVisibleOverlayOfType<Overlay>();
  ASSERT_NE(popUp, nullptr);
  Draw();
  const eng::Color corner = device->ReadPixel(10, 10);
  EXPECT_LT(corner.b, SKY.b * 0.6f) << "the screen behind is dimmed";
  const eng::Color panel = device->ReadPixel(300, 320);
  EXPECT_GT(panel.r, 0.9f) << "the light panel fills the middle";
  Tap({10, 10});  // the dim takes the tap: nothing behind it, and the pop-up stays
  engine.RunSeconds(0.6f);
  EXPECT_TRUE(popUp->IsOpen());
  // Screen y grows upwards and the centre is at 270, so 185 units at two per pixel is 92.5 pixels
  // and lands near 177.
  Tap({480, 177});  // the close button, 185 units below the centre
  EXPECT_FALSE(popUp->IsOpen());
  Draw();
  EXPECT_NEAR(device->ReadPixel(300, 320).b, SKY.b, 0.02f) << "nothing is drawn once it closed";
}

}  // namespace

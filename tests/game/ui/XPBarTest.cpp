// The XP bar fills from the value it showed last, one level per pass, and announces when it has
// caught up.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/XPBar.h"
#include "game/support/ProgressionFixture.h"

namespace {

struct XPBarTest : test::ProgressionFixture {
  void SetUp() override {
    ProgressionFixture::SetUp();
    token = XPBar::CaughtUp.Add([this] { ++caughtUp; });
  }
  void TearDown() override {
    XPBar::CaughtUp.Remove(token);
    ProgressionFixture::TearDown();
  }
  XPBar* Bar() {
    eng::GameObject* go = engine.CreateObject("XPBar");
    go->SetActive(false);
    eng::GameObject* fill = engine.CreateObject("Fill");
    rect = fill->AddComponent<eng::RectTransform>();
    rect->SetSizeDelta({500, 30});
    auto* bar = go->AddComponent<XPBar>();
    bar->_bar.Reset(rect);
    bar->_text.Reset(go->AddComponent<eng::Text>());
    bar->_xpSystem = &xp;
    bar->OnCreate();
    go->SetActive(true);
    return bar;
  }
  float Width() const { return rect->sizeDelta().x; }

  eng::RectTransform* rect = nullptr;
  int caughtUp = 0;
  uint64_t token = 0;
};

TEST_F(XPBarTest, NothingNewShowsAtOnceAndCatchesUp) {
  XPBar::SetLastTimeShowedXP(40);
  xp.GiveXP(40, true);
  XPBar* bar = Bar();
  EXPECT_FLOAT_EQ(Width(), 100 + 400 * 0.4f);
  EXPECT_EQ(bar->_text->text(), "40/100 XP");
  EXPECT_EQ(caughtUp, 1);
}

TEST_F(XPBarTest, AGainOverALevelFillsLevelByLevel) {
  XPBar::SetLastTimeShowedXP(40);
  xp.GiveXP(180, true);
  XPBar* bar = Bar();
  bar->gameObject().SetActive(true);  // a second enable starts no second routine
  engine.RunSeconds(1.1f);
  EXPECT_EQ(XPBar::LastTimeShowedXP(), 100) << "the first pass stops at the next threshold";
  EXPECT_EQ(bar->_text->text(), "40/100 XP") << "its tweens wait for the start delay";
  engine.RunSeconds(1.8f);  // 2.9 s
  EXPECT_EQ(bar->_text->text(), "100/100 XP");
  EXPECT_FLOAT_EQ(Width(), 500);
  engine.RunSeconds(0.2f);  // 3.1 s: the second pass restarts at the new level
  EXPECT_EQ(bar->_text->text(), "100/250 XP");
  EXPECT_FLOAT_EQ(Width(), 100);
  EXPECT_EQ(caughtUp, 0);
  engine.RunSeconds(1.8f);  // 4.9 s
  EXPECT_EQ(bar->_text->text(), "180/250 XP");
  EXPECT_EQ(XPBar::LastTimeShowedXP(), 180);
  EXPECT_EQ(caughtUp, 0);
  engine.RunSeconds(1.3f);  // 6.2 s: the third pass finds nothing to do
  EXPECT_EQ(caughtUp, 1);
}

TEST_F(XPBarTest, AtTheLastLevelTheBarIsFull) {
  xp.GiveXP(300, true);
  XPBar::SetLastTimeShowedXP(300);
  XPBar* bar = Bar();
  EXPECT_FLOAT_EQ(Width(), 500);
  EXPECT_EQ(bar->_text->text(), "300/250 XP");
  EXPECT_EQ(caughtUp, 1);
}

}  // namespace

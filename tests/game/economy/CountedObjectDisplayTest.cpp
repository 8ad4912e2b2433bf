/*
 * Covers the components that show counted objects, products, pack timers and boosters on screen. A
 * helper builds each text display on an inactive object, wires its fields and then activates it,
 * so that its enable step already sees them. Some displays write their text on enabling, others
 * when they start in the next frame, and change events refresh them without a frame. The tests
 * rely on this timing, reading the text right after an activation, an amount change or a measured
 * run of engine time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/boosters/BoosterEffectAnimation.h"
#include "game/economy/boosters/BoosterVisualHearts.h"
#include "game/economy/boosters/BoosterVisualOfflineEarnings.h"
#include "game/economy/CountedObjectGraphicsManager.h"
#include "game/economy/CountedObjectIconColor.h"
#include "game/economy/CountedObjectText.h"
#include "game/economy/PackExpireTime.h"
#include "game/economy/ProductAmountText.h"
#include "game/economy/ProductCurrencyGfx.h"
#include "game/support/EconomyFixture.h"

namespace {

struct CountedObjectDisplayTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    coins.saveId = "coins";
  }
  // An inactive object with a Text and a T wired to it by `wire`.
  template <class T, class F>
  std::pair<T*, eng::Text*> Display(F wire) {
    eng::GameObject* go = engine.CreateObject(T::StaticType().name);
    // Components added to an active object could be enabled before their fields are set; staying
    // inactive delays that until the wiring is done.
    go->SetActive(false);
    auto* text = go->AddComponent<eng::Text>();
    auto* display = go->AddComponent<T>();
    wire(*display, text);
    // Activation enables the display with its fields in place, so a caller can read the text at
    // once if the display writes it on enabling.
    go->SetActive(true);
    return {display, text};
  }
  Currency& coins = Asset<Currency>("coins");
};

TEST_F(CountedObjectDisplayTest, AmountTextFollowsChangesOnlyWhileEnabled) {
  coins.SetAmount(40);
  auto [display, text] = Display<CountedObjectText>([&](CountedObjectText& d, eng::Text* t) {
    d.countedObject = &coins;
    d.text = t;
  });
  EXPECT_EQ(text->text(), "40");
  coins.Add(5);  // no frame runs: the change itself refreshes
  EXPECT_EQ(text->text(), "45");
  display->SetEnabled(false);
  coins.SetAmount(7);
  // The change to 7 went unheard while disabled, so the old text stays.
  EXPECT_EQ(text->text(), "45");
  display->addAmount = 1;
  display->suffix = "x";
  display->SetEnabled(true);
  // Enabling reads the amount afresh: 7 held plus the added 1 is 8, followed by the suffix.
  EXPECT_EQ(text->text(), "8x");
}

TEST_F(CountedObjectDisplayTest, IconColorTintsOnlyWhenTheObjectHasGraphics) {
  auto& graphics = Asset<CountedObjectGraphics>("coins_graphics");
  graphics.countedObject = &coins;
  graphics.iconColor = eng::Color{1, 0.8f, 0, 1};
  // Added before any icon is enabled, because the manager that maps currencies to graphics is made
  // from this template on demand.
  resources.AddTemplate("CountedObjectGraphicsManager")
      .AddComponent<CountedObjectGraphicsManager>()
      ->_countedObjectGraphics = {&graphics};
  Currency& gems = Asset<Currency>("gems");
  // This currency has no graphics entry, so its icon must keep the blue it starts with.
  gems.saveId = "gems";
  for (Currency* currency : {&coins, &gems}) {
    eng::GameObject* go = engine.CreateObject("icon");
    go->SetActive(false);
    go->AddComponent<eng::Image>()->SetColor(eng::Color{0, 0, 1, 1});
    go->AddComponent<CountedObjectIconColor>()->countedObject = currency;
    go->SetActive(true);
    const eng::Color expected = currency == &coins ? graphics.iconColor : eng::Color{0, 0, 1, 1};
    EXPECT_EQ(go->GetComponent<eng::Image>()->color(), expected) << currency->saveId;
  }
}

TEST_F(CountedObjectDisplayTest, ProductTextsShowTheGiveAmountWhenTheyStart) {
  auto& boosterProduct = Asset<ProductBooster>("product_booster");
  boosterProduct._giveAmount = 3;
  auto& coinProduct = Asset<ProductCurrency>("product_coins");
  coinProduct._giveAmount = 500;
  eng::Localization localization;
  // The term uses the placeholder twice to show that each occurrence is replaced. The table is
  // loaded before the frame in which the product text looks it up.
  ASSERT_TRUE(localization.LoadTable(R"json({"type": "LocalizationTable", "fields": {"code": "en",
      "terms": [{"term": "General/AmountCoins", "text": "[VALUE] coins ([VALUE])"}]}})json",
                                     "en.json"));
  eng::Text* amount = Display<ProductAmountText>([&](ProductAmountText& d, eng::Text* t) {
                        d.product = &boosterProduct;
                        d.text = t;
                      }).second;
  eng::Text* coinsText = Display<ProductCurrencyGfx>([&](ProductCurrencyGfx& d, eng::Text* t) {
                           d.product = &coinProduct;
                           d.text = t;
                         }).second;
  // These two displays write their text when they start, not on enabling, so a frame is needed
  // first.
  engine.Frame();
  EXPECT_EQ(amount->text(), "x3");
  EXPECT_EQ(coinsText->text(), "500 coins (500)");
}

TEST_F(CountedObjectDisplayTest, PackTimeDropsDaysAndLeadingZeros) {
  // Hours, minutes and seconds are printed without padding. Whole days are dropped, so 25 hours
  // show as 1:0:0, and a negative time counts as zero.
  struct Case {
    int seconds;
    const char* shown;
  } cases[] = {{11 * 3600 + 5 * 60 + 3, "11:5:3"},
               {43200, "12:0:0"},
               {25 * 3600, "1:0:0"},
               {0, "0:0:0"},
               {-5, "0:0:0"}};
  for (const Case& c : cases) EXPECT_EQ(PackExpireTime::Format(c.seconds), c.shown) << c.seconds;
}

TEST_F(CountedObjectDisplayTest, PackTimeRefreshesEverySecondWhileActive) {
  auto& pack = Asset<ProductPack>("pack");
  pack.id = "pack_timer";
  auto [display, text] = Display<PackExpireTime>([&](PackExpireTime& d, eng::Text* t) {
    d.pack = &pack;
    d.text = t;
  });
  // A pack seen for the first time has its full 12 hours left, and the text is written during
  // activation.
  EXPECT_EQ(text->text(), "12:0:0");
  // Moves the wall clock only; the display's one-second wait runs on engine time, which is
  // advanced separately below.
  now += std::chrono::seconds(65);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(text->text(), "12:0:0");  // waits a second between writes
  engine.RunSeconds(0.6f);
  // With 1.1 engine seconds run in total, the wait is over. The text reflects the clock alone: 12
  // hours less 65 seconds.
  EXPECT_EQ(text->text(), "11:58:55");
  display->gameObject().SetActive(false);
  now += std::chrono::seconds(60);
  engine.RunSeconds(2);
  // Two engine seconds would be enough for a refresh, but the inactive object's routine doesn't
  // run.
  EXPECT_EQ(text->text(), "11:58:55");
  display->gameObject().SetActive(true);  // enabling again restarts the routine
  // The restarted routine writes at once, before any wait, and includes the 60 seconds that passed
  // while hidden.
  EXPECT_EQ(text->text(), "11:57:55");
}

TEST_F(CountedObjectDisplayTest, BoosterVisualsShowTheCountAndPlayTheirUseAnimations) {
  CountedObject& hearts = Asset<CountedObject>("resurrect_uses");
  hearts.saveId = "resurrect";
  Booster& booster = Asset<Booster>("resurrect");
  booster._countedObject = &hearts;
  CountedObject& percent = Asset<CountedObject>("offline_percent");
  percent.saveId = "offline_percent";
  Booster& offline = Asset<Booster>("offline");
  offline._countedObject = &percent;
  auto clip = std::make_unique<eng::AnimationClip>();
  clip->name = "Use";
  clip->length = 1;
  // Puts an animation beside the given component with automatic play off, so one that is playing
  // must have been started by a use.
  auto animated = [&](eng::Component& c) {
    auto* anim = c.gameObject().AddComponent<eng::Animation>();
    anim->playAutomatically = false;
    anim->clip = clip.get();
    return anim;
  };
  booster.Give(3);
  percent.SetAmount(20);
  eng::Animation* heartsAnim = nullptr;
  eng::Text* heartsText = Display<BoosterVisualHearts>([&](BoosterVisualHearts& d, eng::Text* t) {
                            d.upgrade = &booster;
                            d._text = t;
                            // The helper returns just the display and its text, so the animation
                            // is passed out through this captured variable.
                            heartsAnim = animated(d);
                            d._useAnimation = heartsAnim;
                          }).second;
  eng::Text* offlineText =
      Display<BoosterVisualOfflineEarnings>([&](BoosterVisualOfflineEarnings& d, eng::Text* t) {
        d.upgrade = &offline;
        d._text = t;
      }).second;
  eng::GameObject* effectObject = engine.CreateObject("effect");
  auto* effect = effectObject->AddComponent<BoosterEffectAnimation>();
  effect->_upgrade = &booster;
  eng::Animation* effectAnim = animated(*effect);
  effect->_animation = effectAnim;
  // Starts the effect, which subscribes to the booster then; without this frame the first use
  // would not play its animation.
  engine.Frame();
  EXPECT_EQ(heartsText->text(), "3");
  EXPECT_EQ(offlineText->text(), "20%");
  EXPECT_FALSE(heartsAnim->isPlaying());
  booster.Use();
  EXPECT_EQ(heartsText->text(), "2");
  EXPECT_TRUE(heartsAnim->isPlaying());
  // The count, the visual's animation and the separate effect all react inside the Use call, with
  // no frame between.
  EXPECT_TRUE(effectAnim->isPlaying());
  booster.Use();
  booster.Use();
  EXPECT_FALSE(heartsText->gameObject().activeSelf());  // no use left: hidden, with its last count
  EXPECT_EQ(heartsText->text(), "0");
}

}  // namespace

/*
 * Drives three kinds of menu controls by clicks: a tabbed menu, a toggle with a translated
 * caption, and sort buttons in a group. In the menu a header asks for its page, the strip slides
 * there and the old page is hidden when the slide ends; the toggle and the sort buttons record
 * their callbacks so that order and silence can be checked. The menu, lamps and group are wired
 * while inactive, because they read their fields on waking. The menu's start index is static and
 * outlives a test's engine, so the fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/ui/buttons/ButtonSetMainMenuStartState.h"
#include "game/ui/buttons/SortButtonGroup.h"
#include "game/ui/buttons/UISortButton.h"
#include "game/ui/buttons/UIToggleButtonWithText.h"
#include "game/ui/buttons/settings/ButtonSwitchHeader.h"
#include "game/ui/buttons/settings/ButtonSwitchMenu.h"
#include "game/ui/buttons/settings/ButtonSwitchStateMenu.h"

namespace {

// A toggle that records what ran, in order.
class LampToggle : public UIToggleButtonWithText {
  ENG_TYPE(LampToggle, UIToggleButtonWithText)
 public:
  std::vector<std::string> calls;
  // Each look override records first and then runs the base version, which still has to set the
  // caption the test reads.
  void SetVisualOn() override { calls.push_back("lookOn"); UIToggleButtonWithText::SetVisualOn(); }
  void SetVisualOff() override { calls.push_back("lookOff"); UIToggleButtonWithText::SetVisualOff(); }
  void OnAction() override { calls.push_back("on"); }
  void OffAction() override { calls.push_back("off"); }
};

// A sort button that shows its mode as a letter.
class ColumnSort : public UISortButton {
  ENG_TYPE(ColumnSort, UISortButton)
 public:
  // A mark none of the three modes uses, so it shows that no look has been applied yet.
  std::string shown = "?";
  std::vector<SortMode> announced;
  void OnCreate() override {
    // The base runs first; the subscription then hears the same public event an outside listener
    // would, which is how a silent reset can be told from an announced one.
    UISortButton::OnCreate();
    OnSortModeChange.Add([this](UISortButton*, SortMode m) { announced.push_back(m); });
  }
  void SetNone() override { shown = "-"; }
  void SetAscending() override { shown = "A"; }
  void SetDescending() override { shown = "D"; }
  // Sets the mode and the one a reset returns to, without raising an event or touching `shown`.
  void Start(SortMode m) { _startSortMode = _sortMode = m; }
};

struct SwitchesTest : ::testing::Test {
  // A value left by an earlier test would open this test's first menu on the wrong page.
  SwitchesTest() { ButtonSwitchMenu::SetStartIndex(0); }
  ~SwitchesTest() override { ButtonSwitchMenu::SetStartIndex(0); }

  // A tabbed menu of `pages` pages 1000 apart on a strip, each with a header tab; left inactive.
  ButtonSwitchMenu* MakeMenu(int pages) {
    eng::GameObject* root = engine.CreateObject("Menu");
    root->SetActive(false);
    auto* menu = root->AddComponent<ButtonSwitchMenu>();
    // The pages hang on the strip and move with it; the tabs and the highlight hang on the root,
    // so a slide does not carry them along.
    eng::GameObject* strip = engine.CreateObject("Strip");
    strip->transform().SetParent(&root->transform());
    menu->_content.Reset(strip);
    eng::GameObject* highlight = engine.CreateObject("Highlight");
    highlight->transform().SetParent(&root->transform());
    menu->_highlight.Reset(highlight);
    for (int i = 0; i < pages; ++i) {
      eng::GameObject* page = engine.CreateObject("Page" + std::to_string(i));
      page->transform().SetParent(&strip->transform());
      // Page i sits at 1000 * i, so the strip has to stand at -1000 * i to show it.
      page->transform().SetLocalPosition(eng::Vec2{1000.0f * static_cast<float>(i), 0});
      auto* state = page->AddComponent<ButtonSwitchStateMenu>();
      // Makes a hidden page's object inactive, which is what PagesShown reads.
      state->_disableWhenHidden = true;
      state->_inactiveColor = eng::Color{0.5f, 0.5f, 0.5f, 1};
      eng::GameObject* tab = engine.CreateObject("Tab" + std::to_string(i));
      tab->transform().SetParent(&root->transform());
      tab->transform().SetLocalPosition(eng::Vec2{200.0f * static_cast<float>(i), 0});
      eng::GameObject* title = engine.CreateObject("Title");
      title->transform().SetParent(&tab->transform());
      state->_imageTitle.emplace_back(title->AddComponent<eng::Image>());
      // Header and page are tied both ways: the header needs the menu and an id to ask for its
      // page, and the page needs the header to switch its tab off while shown.
      auto* header = tab->AddComponent<ButtonSwitchHeader>();
      header->_menu.Reset(menu);
      // Must equal the page's place in _states, as the header asks for a page by this number.
      header->id = i;
      state->_headerButton.Reset(header);
      menu->_states.emplace_back(state);
    }
    return menu;
  }
  // `i` must be a valid index, and the cast holds because MakeMenu adds no other kind of state.
  static ButtonSwitchStateMenu* PageOf(ButtonSwitchMenu* menu, int i) {
    return static_cast<ButtonSwitchStateMenu*>(menu->_states[static_cast<size_t>(i)].Get());
  }
  static std::vector<bool> PagesShown(ButtonSwitchMenu* menu) {
    std::vector<bool> shown;
    for (auto& page : menu->_states) shown.push_back(page->gameObject().activeSelf());
    return shown;
  }
  // Answers by page order, so entry i belongs to the tab of page i.
  static std::vector<bool> TabsClickable(ButtonSwitchMenu* menu) {
    std::vector<bool> clickable;
    for (size_t i = 0; i < menu->_states.size(); ++i)
      clickable.push_back(PageOf(menu, static_cast<int>(i))->_headerButton->IsEnabled());
    return clickable;
  }

  eng::Engine engine;
};

TEST_F(SwitchesTest, AHeaderSlidesTheStripToItsPageAndTheOldPageGoesOnlyWhenTheSlideEnds) {
  ButtonSwitchMenu* menu = MakeMenu(3);
  menu->gameObject().SetActive(true);
  engine.Frame();
  EXPECT_EQ(PagesShown(menu), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(TabsClickable(menu), (std::vector<bool>{false, true, true})) << "the shown page's tab is off";

  // Jumps over page 1, which must stay hidden although the strip passes it.
  PageOf(menu, 2)->_headerButton->Click();
  EXPECT_EQ(menu->GetCurrentState(), 2);
  EXPECT_EQ(PagesShown(menu), (std::vector<bool>{true, false, true})) << "both while sliding";
  // The tabs change over at the click, while the pages wait for the slide.
  EXPECT_EQ(TabsClickable(menu), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(PageOf(menu, 2)->_imageTitle[0]->color(), eng::Color::White());
  EXPECT_EQ(PageOf(menu, 0)->_imageTitle[0]->color(), (eng::Color{0.5f, 0.5f, 0.5f, 1}));
  engine.RunSeconds(0.2f);
  EXPECT_GT(menu->_content->transform().localPosition().x, -2000.0f);
  EXPECT_LT(menu->_content->transform().localPosition().x, -1000.0f) << "OutExpo: most of the way at half time";
  engine.RunSeconds(0.3f);
  // After half a second in total the slide is over: two pages of 1000 to the left, with the
  // highlight at 2 * 200 = 400.
  EXPECT_FLOAT_EQ(menu->_content->transform().localPosition().x, -2000.0f);
  EXPECT_FLOAT_EQ(menu->_highlight->transform().localPosition().x, 400.0f) << "under the tab";
  EXPECT_EQ(PagesShown(menu), (std::vector<bool>{false, false, true}));

  // The shown page's own tab is refused; a page that does not exist is refused too.
  PageOf(menu, 2)->_headerButton->Click();
  // There are three pages, so 7 has to be ignored and not clamped to the last page.
  menu->ChangeState(7);
  EXPECT_EQ(menu->GetCurrentState(), 2);
  // Leaves time for a slide started by mistake to finish and hide the page.
  engine.RunSeconds(0.5f);
  EXPECT_EQ(PagesShown(menu), (std::vector<bool>{false, false, true}));
}

// A start index of 9 has no page among three, so the menu opens on page 0, and the index is still
// consumed.
TEST_F(SwitchesTest, TheStartIndexOpensTheNextMenuOnItsPageOnceAndAButtonSwitchesAShownMenuAtOnce) {
  struct Case {
    int startIndex, opensOn;
  } cases[] = {{0, 0}, {2, 2}, {9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startIndex);
    ButtonSwitchMenu::SetStartIndex(c.startIndex);
    ButtonSwitchMenu* menu = MakeMenu(3);
    menu->gameObject().SetActive(true);
    engine.RunSeconds(0.5f);
    EXPECT_EQ(menu->GetCurrentState(), c.opensOn);
    EXPECT_TRUE(PageOf(menu, c.opensOn)->gameObject().activeSelf());
    EXPECT_EQ(ButtonSwitchMenu::StartIndex(), 0) << "consumed";
    // The menu must be gone at once: the next round builds its own, and the button below has to
    // find none in the scene.
    eng::DestroyImmediate(&menu->gameObject());
  }

  // The button sets the index for the next menu, and with a menu in the scene shows the page now.
  auto* button = engine.CreateObject("Ranking")->AddComponent<ButtonSetMainMenuStartState>();
  button->index = 1;
  button->Click();
  EXPECT_EQ(ButtonSwitchMenu::StartIndex(), 1) << "no menu yet: kept for the next one";
  ButtonSwitchMenu* menu = MakeMenu(3);
  menu->gameObject().SetActive(true);
  // Checked without running a frame, so the index must be used up during activation itself.
  EXPECT_EQ(menu->GetCurrentState(), 1);
  EXPECT_EQ(ButtonSwitchMenu::StartIndex(), 0);
  button->index = 2;
  button->Click();
  EXPECT_EQ(menu->GetCurrentState(), 2) << "a shown menu switches at once";
  // Unlike a menu that opens, a switch made by the button leaves the index in place.
  EXPECT_EQ(ButtonSwitchMenu::StartIndex(), 2) << "and the next menu opens there too";
}

TEST_F(SwitchesTest, ATogglesLookAndActionsRunInOrderAndItsCaptionFollowsTheLanguage) {
  eng::Localization texts;
  texts.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "en", "terms": [
      {"term": "Lamp/On", "text": "ON"}, {"term": "Lamp/Off", "text": "OFF"}]}})", "test");
  texts.LoadTable(R"({"type": "LocalizationTable", "fields": {"code": "zh-CN", "terms": [
      {"term": "Lamp/On", "text": "开"}, {"term": "Lamp/Off", "text": "关"}]}})", "test");
  // The language is chosen before a lamp wakes, so that its first caption has a table to come
  // from.
  texts.SetLanguageAndCode("English", "en", false);
  for (bool startOn : {false, true}) {
    SCOPED_TRACE(startOn);
    eng::GameObject* go = engine.CreateObject("Lamp");
    go->SetActive(false);
    auto* lamp = go->AddComponent<LampToggle>();
    lamp->text.Reset(go->AddComponent<eng::Text>());
    lamp->onString = "Lamp/On";
    lamp->offString = "Lamp/Off";
    lamp->startOn = startOn;
    go->SetActive(true);
    engine.Frame();
    EXPECT_EQ(lamp->calls, std::vector<std::string>{startOn ? "lookOn" : "lookOff"}) << "no action at start";
    EXPECT_EQ(lamp->text->text(), startOn ? "ON" : "OFF");
    // Drops the look recorded at start, so that what follows shows just the effect of the calls
    // below.
    lamp->calls.clear();
    if (startOn) lamp->TurnOn(); else lamp->TurnOff();  // already so: nothing
    EXPECT_TRUE(lamp->calls.empty());
    lamp->Click();
    // The look changes before the action runs, so an action already finds the toggle looking its
    // new way.
    EXPECT_EQ(lamp->calls, startOn ? (std::vector<std::string>{"lookOff", "off"})
                                   : (std::vector<std::string>{"lookOn", "on"}));
    EXPECT_EQ(lamp->IsOn(), !startOn);
  }
  // Both lamps are still in the scene, one now on and one off, and either may be found; the
  // expected caption therefore depends on its state.
  auto* lamp = eng::FindObjectOfType<LampToggle>();
  ASSERT_NE(lamp, nullptr);
  // No click follows: the caption has to change from the language switch alone.
  LanguageManager::script()->SetLanguageCode(LanguageManager::Languages::Simplified_Chinese);
  EXPECT_EQ(lamp->text->text(), lamp->IsOn() ? "开" : "关");
}

TEST_F(SwitchesTest, SortButtonsCycleAndAGroupResetsTheOneActiveBeforeWithoutItsEvent) {
  eng::GameObject* go = engine.CreateObject("Columns");
  go->SetActive(false);
  auto* score = engine.CreateObject("Score")->AddComponent<ColumnSort>();
  auto* name = engine.CreateObject("Name")->AddComponent<ColumnSort>();
  // A start mode other than NONE shows that a reset returns to the button's own start and does not
  // just clear it.
  name->Start(SortMode::DESCENDING);
  auto* group = go->AddComponent<SortButtonGroup>();
  group->_sortButtons = {eng::Ref<UISortButton>(score), eng::Ref<UISortButton>(name)};
  // The group starts to follow its buttons on waking, so the list is filled before this.
  go->SetActive(true);

  std::string seen;
  for (int i = 0; i < 3; ++i) {
    score->Click();
    seen += score->shown;
  }
  // From NONE the clicks give ascending, descending and NONE again.
  EXPECT_EQ(seen, "AD-");
  EXPECT_EQ(score->announced, (std::vector<SortMode>{SortMode::ASCENDING, SortMode::DESCENDING, SortMode::NONE}));
  EXPECT_EQ(group->ActiveButton(), score);
  // Leaves score in a mode that differs from its start, so that the group has something to reset
  // when name is clicked.
  score->Click();  // ascending again
  name->Click();
  // One click on from descending, its start mode, is NONE.
  EXPECT_EQ(name->sortMode(), SortMode::NONE);
  EXPECT_EQ(group->ActiveButton(), name);
  EXPECT_EQ(score->sortMode(), SortMode::NONE) << "back to its start mode";
  EXPECT_EQ(score->shown, "-");
  // Four clicks made four events; a reset that announced itself would make a fifth.
  EXPECT_EQ(score->announced.size(), 4u) << "the reset raises no public event";
  // Passing true makes the reset announce itself, unlike the group's silent one.
  name->ResetButton(true);
  EXPECT_EQ(name->sortMode(), SortMode::DESCENDING);
  EXPECT_EQ(name->shown, "D");
  EXPECT_EQ(name->announced.back(), SortMode::DESCENDING);
  // The buttons are not children of the group, so they outlive it, and a later click must not call
  // into it.
  eng::DestroyImmediate(go);
  score->Click();  // the group is gone: nothing follows the buttons any more
  EXPECT_EQ(score->shown, "A");
}

}  // namespace

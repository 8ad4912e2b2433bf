// The world-progress panels of the island run and the main menu's world label, on a rules object
// that never starts (the test raises its events) and the venue record in a temporary folder.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Localization.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLine.h"
#include "game/modes/RulesIsland.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/publisher/LogTool.h"
#include "game/ui/animation/UIShowHideAnimation.h"
#include "game/ui/hud/ProgressStepGfx.h"
#include "game/ui/hud/WordProgressPanel.h"
#include "game/ui/hud/WordProgressPanelHorizontal.h"
#include "game/ui/menu/WordProgressPanelMainMenu.h"
#include "game/ui/menu/WorldProgressMainMenu.h"
#include "game/world/segments/World.h"
#include "game/world/segments/WorldCollection.h"
#include "support/TempDir.h"

namespace {

// Holds what the tests share. The temporary folder and the record's id are in place before any
// panel is made, and the rules object is switched off before its component is added, so progress
// changes come only from the calls a test makes. The destructor body closes the storage while the
// folder still exists, because members are destroyed after it.
struct WorldProgressTest : ::testing::Test {
  WorldProgressTest() {
    eng::Prefs::Open(dir.Path());
    progress.id = "island";
    rulesObject = engine.CreateObject("Rules");
    rulesObject->SetActive(false);  // never starts a run
    rules = rulesObject->AddComponent<RulesIsland>();
    rules->progressData = &progress;
  }
  ~WorldProgressTest() override { eng::Prefs::Close(); }

  // Makes one marker under the given parent. Its image starts grey and its passed colour is
  // yellow, so the passed and unpassed states differ in colour.
  ProgressStepGfx* Marker(eng::GameObject& parent, const char* name) {
    eng::GameObject* go = engine.CreateObject(name);
    go->AddComponent<eng::RectTransform>();
    go->transform().SetParent(&parent.transform(), false);
    auto* image = go->AddComponent<eng::Image>();
    image->SetColor(eng::Color(0.5f, 0.5f, 0.5f, 1));
    auto* marker = go->AddComponent<ProgressStepGfx>();
    marker->image = image;
    marker->passedColor = eng::Color(1, 1, 0, 1);
    return marker;
  }
  eng::Text* Label(eng::GameObject& parent, const char* name) {
    eng::GameObject* go = engine.CreateObject(name);
    go->AddComponent<eng::RectTransform>();
    go->transform().SetParent(&parent.transform(), false);
    return go->AddComponent<eng::Text>();
  }
  // Builds a panel of either kind with its fields filled by hand. The object stays inactive until
  // the last reference is set, so nothing that runs on activation meets an empty field; the frame
  // after that lets the panel start before a test looks at it.
  template <class Panel>
  Panel* MakePanel() {
    eng::GameObject* go = engine.CreateObject("Panel");
    go->AddComponent<eng::RectTransform>();
    go->SetActive(false);
    // The vertical panel alone gets the show and hide animation. It goes on the same object, and
    // before the panel, so that the panel and the delay test can find it there.
    if constexpr (std::is_same_v<Panel, WordProgressPanel>) go->AddComponent<UIShowHideAnimation>();
    auto* panel = go->AddComponent<Panel>();
    panel->_rules = rules;
    panel->_progreesData = &progress;
    panel->markerIsland = Marker(*go, "Marker");
    panel->markerBoss = Marker(*go, "Boss");
    panel->currentWorldNumber = Label(*go, "Current");
    panel->nextWorldNumber = Label(*go, "Next");
    eng::GameObject* line = engine.CreateObject("Line");
    line->AddComponent<eng::RectTransform>();
    line->transform().SetParent(&go->transform(), false);
    panel->line = line->AddComponent<eng::UiLine>();
    if constexpr (std::is_same_v<Panel, WordProgressPanel>) {
      eng::GameObject* bg = engine.CreateObject("Background");
      bg->AddComponent<eng::RectTransform>();
      bg->transform().SetParent(&go->transform(), false);
      panel->backgroundOpacity = bg->AddComponent<eng::Image>();
      // Two seconds; the waits of 2.5 s in the delay test are measured against this value.
      panel->_hideDelay = 2;
    }
    go->SetActive(true);
    engine.Frame();
    return panel;
  }
  // The menu's row of steps, made as the menu makes it: laid out at once, without rules.
  WordProgressPanelMainMenu* MakeMenuRow() {
    eng::GameObject* go = engine.CreateObject("Steps");
    go->AddComponent<eng::RectTransform>();
    // The row is inactive while it is wired, as in MakePanel, but no frame runs before it is
    // returned. The caller can therefore check what activation alone has laid out.
    go->SetActive(false);
    auto* row = go->AddComponent<WordProgressPanelMainMenu>();
    row->_progreesData = &progress;
    row->markerIsland = Marker(*go, "Marker");
    row->markerBoss = Marker(*go, "Boss");
    eng::GameObject* line = engine.CreateObject("Line");
    line->AddComponent<eng::RectTransform>();
    line->transform().SetParent(&go->transform(), false);
    row->line = line->AddComponent<eng::UiLine>();
    eng::GameObject* next = engine.CreateObject("NextStep");
    next->transform().SetParent(&go->transform(), false);
    row->_nextMarker = next->AddComponent<eng::RectTransform>();
    row->_stepsText = Label(*go, "Count");
    // The label's own text is the pattern that gets filled in. With six steps cleared it becomes
    // "6/10".
    row->_stepsText->SetText("[VALUE]/[TOTAL]");
    go->SetActive(true);
    return row;
  }
  // Counts the markers that have been passed; an empty reference counts as not passed. The
  // conditional applies to the whole "m && WasPassed" test, so each marker adds 1 or 0.
  static int PassedCount(const WordProgressPanelBase& panel) {
    int n = 0;
    for (const auto& m : panel.Markers()) n += m && m->WasPassed() ? 1 : 0;
    return n;
  }

  // Declared first and so destroyed last: the engine and its objects are gone before the folder is
  // removed.
  test::TempDir dir{"brumlo-world-progress"};
  eng::Engine engine;
  eng::LogCapture log;
  VenueProgressData progress;
  eng::GameObject* rulesObject = nullptr;
  RulesIsland* rules = nullptr;
};

// Runs one set of checks on both panels, swapping the axes, since they differ here only in the
// direction of the row.
TEST_F(WorldProgressTest, ThePanelsLayOutTenLevelMarkersAndTheBossMarkerAlongTheirAxis) {
  auto* vertical = MakePanel<WordProgressPanel>();
  auto* horizontal = MakePanel<WordProgressPanelHorizontal>();
  for (WordProgressPanelBase* panel : {static_cast<WordProgressPanelBase*>(vertical),
                                       static_cast<WordProgressPanelBase*>(horizontal)}) {
    const bool isVertical = panel == vertical;
    SCOPED_TRACE(isVertical ? "vertical" : "horizontal");
    // Index 0 is the start of the world, 1 to 9 are the steps between, and 10 is the boss, which
    // makes eleven.
    ASSERT_EQ(panel->Markers().size(), 11u);
    EXPECT_FALSE(panel->markerIsland->gameObject().activeSelf()) << "the templates are hidden";
    for (int i = 0; i <= 10; ++i) {
      ProgressStepGfx* m = panel->Markers()[static_cast<size_t>(i)].Get();
      ASSERT_NE(m, nullptr);
      EXPECT_TRUE(m->gameObject().activeSelf());
      EXPECT_EQ(m->transform().parent(), panel->markerIsland->transform().parent());
      const eng::Vec3 p = m->transform().localPosition();
      // Along is the direction in which the markers are spaced; across is the small sideways
      // shift.
      const float along = isVertical ? p.y : p.x, across = isVertical ? p.x : p.y;
      // Marker 0 lies at 60, marker 3 at 40 * 3 + 60 = 180 and the boss at 460.
      EXPECT_FLOAT_EQ(along, 40.0f * static_cast<float>(i) + 60.0f);
      // The two ends sit exactly on the axis. The markers between may be shifted by a whole number
      // from -5 to 4, so the check takes a range and compares with floor instead of expecting one
      // value.
      if (i == 0 || i == 10)
        EXPECT_EQ(across, 0.0f);
      else
        EXPECT_TRUE(across >= -5 && across <= 4 && across == std::floor(across)) << across;
    }
    const eng::Vec3 next = panel->nextWorldNumber->transform().localPosition();
    // The next world's number follows the boss marker by another 60: 460 + 60 = 520.
    EXPECT_EQ(isVertical ? next.y : next.x, 520.0f);
    EXPECT_EQ(panel->currentWorldNumber->text(), "1");
    EXPECT_EQ(panel->nextWorldNumber->text(), "2");
  }
  auto* bg = vertical->backgroundOpacity->GetComponent<eng::RectTransform>();
  EXPECT_EQ(bg->sizeDelta(), eng::Vec2(92, 620));
  // Half of 520, so the background is placed midway between the origin and the next world's
  // number.
  EXPECT_EQ(bg->transform().localPosition().y, 260.0f);
}

// Raises progress in rising order and checks the marker reached and the shape of the line after
// each change. A share between two markers counts for the lower one (0.95 gives 9), and a share
// above 1 stops at the boss marker (1.7 gives 10).
TEST_F(WorldProgressTest, ProgressPassesTheMarkerReachedAndTheLineEndsThere) {
  auto* panel = MakePanel<WordProgressPanelHorizontal>();
  EXPECT_EQ(PassedCount(*panel), 1) << "marker 0 at the start of a world";
  struct Case {
    float progress;
    int reached;
  };
    // Shares as the rules write them (cleared / 10 in floats): 0.7f and 0.9f lie just below 7 and 9.
  for (const Case c : {Case{0.3f, 3}, Case{7 / 10.0f, 7}, Case{9 / 10.0f, 9}, Case{0.95f, 9}, Case{1.0f, 10},
                       Case{1.7f, 10}}) {
    SCOPED_TRACE(c.progress);
    rules->SetWorldProgress(c.progress);
    EXPECT_EQ(panel->ReachedIndex(), c.reached);
    EXPECT_TRUE(panel->Markers()[static_cast<size_t>(c.reached)]->WasPassed());
    const eng::Vec3 end = panel->Markers()[static_cast<size_t>(c.reached)]->transform().localPosition();
    for (int i = 0; i <= 10; ++i) {
      // The line keeps eleven points whatever the progress. Those before the reached marker lie on
      // their own markers and the rest collapse onto the reached one: at 0.3, points 0 to 2 follow
      // markers 0 to 2 and points 3 to 10 all lie on marker 3.
      const eng::Vec3 expected =
          i < c.reached ? panel->Markers()[static_cast<size_t>(i)]->transform().localPosition() : end;
      EXPECT_EQ(panel->line->GetPosition(i), expected.xy()) << i;
    }
  }
  EXPECT_TRUE(panel->Markers()[10]->WasPassed()) << "the boss marker";

  // A finished world: every marker returns to its colour, and the next world starts at marker 0.
  LogTool::logFlg = true;
  rules->BossCleared();
  // The flag is static and would stay on for the tests that follow, so it goes back to its default
  // right after the one call whose log line is checked.
  LogTool::logFlg = LogTool::DEFAULT_ON;
  EXPECT_EQ(PassedCount(*panel), 0);
  EXPECT_TRUE(log.ContainsPart("WordProgressPanelHorizontal OnBossCleared"));
  // The record is changed before the progress event, so the labels can show the new number when
  // the panel reacts: 2 for the current world and 3 for the next.
  progress.SetWorldsCleared(2);
  rules->SetWorldProgress(0);
  EXPECT_EQ(PassedCount(*panel), 1);
  EXPECT_EQ(panel->currentWorldNumber->text(), "2");
  EXPECT_EQ(panel->nextWorldNumber->text(), "3");
}

// The menu draws the saved record: the steps the last run cleared in the saved world, counted from
// the segments of that run (a run that finished a world counted the finished world's twelve too; a
// skipped world was entered with no run), the ring on the step after them, the boss at the end.
TEST_F(WorldProgressTest, TheMenuRowShowsTheStepsTheLastRunClearedInTheSavedWorld) {
  struct Case {
    const char* what;
    int segments;  // -1: nothing stored yet
    int tries;     // -1: nothing stored yet
    int cleared;
    int next;  // -1: no ring
  };
  // With a stored try count above 0 the segments count as they are, so 6 gives 6. With 0 tries the
  // finished world's twelve come off: 14 gives 2, 12 gives 0, and 5 would fall below zero and
  // gives 0. A negative record also gives 0.
  const Case cases[] = {
      {"first start", -1, -1, 0, 1},      {"six steps", 6, 2, 6, 7},          {"seven steps", 7, 2, 7, 8},
      {"up to the boss", 10, 3, 10, 10},  {"the boss beaten", 11, 4, 11, -1},
      {"a world finished and two more", 14, 0, 2, 3}, {"a world finished, fell at once", 12, 0, 0, 1},
      {"a skipped world", 5, 0, 0, 1},    {"a broken record", -4, 2, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case stored; the rows marked -1 write nothing and depend on finding
    // no value.
    eng::Prefs::DeleteAll();
    if (c.segments != -1) progress.SetSegmentsInLastRun(c.segments);
    if (c.tries != -1) progress.SetTriesInCurrentWorld(c.tries);
    WordProgressPanelMainMenu* row = MakeMenuRow();
    ASSERT_EQ(row->Markers().size(), 11u) << "laid out at once, before any start";
    engine.Frame();
    EXPECT_EQ(row->ClearedStepsInSavedWorld(), c.cleared);
    // Beating the boss is the eleventh step, but the last marker has index 10. Eleven cleared
    // steps therefore still pass all eleven markers and read "10/10".
    const int reached = std::min(c.cleared, 10);
    for (int i = 0; i <= 10; ++i)
      EXPECT_EQ(row->Markers()[static_cast<size_t>(i)]->WasPassed(), i <= reached) << "marker " << i;
    EXPECT_EQ(row->line->GetPosition(10), row->Markers()[static_cast<size_t>(reached)]->transform().localPosition().xy());
    // The ring disappears once the boss is beaten. With ten steps cleared it sits on marker 10,
    // the boss, which already counts as reached.
    EXPECT_EQ(row->_nextMarker->gameObject().activeSelf(), c.next >= 0);
    if (c.next >= 0)
      EXPECT_EQ(row->_nextMarker->transform().localPosition(),
                row->Markers()[static_cast<size_t>(c.next)]->transform().localPosition());
    EXPECT_EQ(row->_stepsText->text(), std::to_string(reached) + "/10");
    eng::Destroy(&row->gameObject());
    // Lets the destruction take effect before the next case builds its row.
    engine.Frame();
  }
}

// Follows the panel on a timeline: hidden after the first 2.5 s, shown at once by progress, and
// hidden again by the wait which that progress started.
TEST_F(WorldProgressTest, TheVerticalPanelShowsOnProgressAndHidesAfterItsDelay) {
  auto* panel = MakePanel<WordProgressPanel>();
  auto* animation = panel->GetComponent<UIShowHideAnimation>();
  engine.RunSeconds(2.5f);
  EXPECT_FALSE(animation->IsShown());
  rules->SetWorldProgress(0.1f);
  EXPECT_TRUE(animation->IsShown());
  engine.RunSeconds(1);
  rules->SetWorldProgress(0.2f);
  // This is 2.5 s after the first progress and 1.5 s after the second. The first wait ended at 2
  // s, while one restarted by the second progress would run until 3 s, so a hidden panel shows
  // that the later event does not extend the wait.
  engine.RunSeconds(1.5f);
  EXPECT_FALSE(animation->IsShown()) << "the first wait ends in its own hide";
}

// An empty saved id and an id that is not in the collection both fall back to the "Getting
// started" text; a known id gives the world's translated name.
TEST_F(WorldProgressTest, TheMainMenuNamesTheSavedWorldOrGettingStarted) {
  eng::Localization localization;
  localization.LoadTables(eng::Localization::DefaultTextsDir());
  // The expected text is English, so the language is fixed here and does not depend on the
  // machine.
  localization.SetLanguageAndCode("English", "en", false);
  World lagoon, reef;
  lagoon.id = "lagoon";
  reef.id = "reef";
  WorldCollection worlds;
  worlds.worlds = {&lagoon, &reef};
  struct Case {
    const char* saved;
    int cleared;
    bool gettingStarted;
  };
  for (const Case c : {Case{"", 1, true}, Case{"reef", 2, false}, Case{"gone", 3, true}}) {
    SCOPED_TRACE(c.saved);
    progress.SetSavedVenueId(c.saved);
    // The first case leaves the count unwritten and so checks that an empty record reads as 1. It
    // has to come first, because later cases write to the same record.
    if (c.cleared > 1) progress.SetWorldsCleared(c.cleared);
    eng::GameObject* go = engine.CreateObject("WorldLabel");
    auto* label = go->AddComponent<WorldProgressMainMenu>();
    label->_progressData = &progress;
    label->_worlds = &worlds;
    label->_textWorldName = Label(*go, "Name");
    label->_textWorldCount = Label(*go, "Count");
    label->_textWorldCountNext = Label(*go, "Next");
    // The label is created active and gets its references afterwards, so they must all be set
    // before this frame runs it.
    engine.Frame();
    EXPECT_EQ(label->_textWorldName->text(), c.gettingStarted ? "Getting started" : reef.GetCurrentNameTranslated());
    EXPECT_EQ(label->_textWorldCount->text(), std::to_string(c.cleared));
    EXPECT_EQ(label->_textWorldCountNext->text(), std::to_string(c.cleared + 1));
    eng::Destroy(go);
    engine.Frame();
  }
}

}  // namespace

/*
 * Checks a list of active UI states and the components that follow it. An entry carries a state
 * and a flag saying whether a flush may drop it; a change can flush first, then appends its entry
 * and raises one event. A connection shows when at least one of its states becomes active and
 * hides when none is left. The fixture starts from a flushable main menu entry and counts the
 * events, and connections get a frame to evaluate themselves before the states change.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/framework/StateControllerConnection.h"
#include "game/framework/StateControllerForUIAnimation.h"

namespace {

using S = StateController::UIState;
using States = std::vector<S>;

class CountingConnection : public StateControllerConnection {
  ENG_TYPE(CountingConnection, StateControllerConnection)
  int shows = 0, hides = 0;
  void Show() override { ++shows; }
  void Hide() override { ++hides; }
};

struct StateControllerTest : ::testing::Test {
  eng::Engine engine;
  StateController* states = nullptr;
  int changes = 0;

  void SetUp() override { states = MakeController({S::MAIN_MENU, true}); }
  StateController* MakeController(StateController::StateInfo initial) {
    auto* go = engine.CreateObject("states");
    // Kept inactive until the initial entry is set, so that activation finds it.
    go->SetActive(false);
    auto* c = go->AddComponent<StateController>();
    c->SetInitialState(initial);
    go->SetActive(true);
    // Subscribed after activation, so nothing raised while starting is counted. All controllers
    // made here share the one counter.
    c->OnStateChange.Add([this] { ++changes; });
    return c;
  }
  CountingConnection* Connect(States list) {
    auto* c = engine.CreateObject("connection")->AddComponent<CountingConnection>();
    c->states = std::move(list);
    // The states are assigned before this frame, so the connection's first evaluation already uses
    // them.
    engine.Frame();
    return c;
  }
};

TEST_F(StateControllerTest, FlushKeepsNonFlushableEntriesAndRaisesOnce) {
  ASSERT_EQ(StateController::script(), states);
  EXPECT_EQ(states->ActiveStates(), States{S::MAIN_MENU});
  // The second argument asks for a flush first, the third says whether the new entry may be
  // flushed later. This call drops the main menu, and the next adds SETTINGS as an entry that
  // flushes leave alone.
  states->ChangeState(S::IN_GAME, true, true);
  states->ChangeState(S::SETTINGS, false, false);
  changes = 0;
  // Drops IN_GAME, keeps SETTINGS and appends PAUSE, all under a single event.
  states->ChangeState(S::PAUSE, true, true);
  EXPECT_EQ(states->ActiveStates(), (States{S::SETTINGS, S::PAUSE}));
  EXPECT_EQ(changes, 1);
  states->Flush();
  EXPECT_EQ(states->ActiveStates(), States{S::SETTINGS});
  // A direct Flush() removes PAUSE without raising the event, so the count stays at 1.
  EXPECT_EQ(changes, 1);
}

TEST_F(StateControllerTest, DuplicatesAndRemovalOfTheOldestEntry) {
  states->ChangeState(S::IN_GAME, true, true);
  states->ChangeState(S::IN_GAME, false, true);
  // The same state may be listed twice, and each removal takes out one entry.
  EXPECT_EQ(states->ActiveStates(), (States{S::IN_GAME, S::IN_GAME}));
  states->RemoveState(S::IN_GAME);
  EXPECT_EQ(states->ActiveStates(), States{S::IN_GAME});

  states->ChangeState(S::REVIVE, false, false);
  states->ChangeState(S::REVIVE, false, true);
  states->RemoveState(S::REVIVE);  // the oldest, though not flushable
  ASSERT_EQ(states->Entries().size(), 2u);
  EXPECT_EQ(states->Entries()[1].state, S::REVIVE);
  // The older entry was not flushable and the newer one is, so the flag shows which of the two is
  // left.
  EXPECT_TRUE(states->Entries()[1].flushAble);

  changes = 0;
  // Removing a state that is not listed changes nothing and raises nothing.
  states->RemoveState(S::SCORE);
  EXPECT_EQ(changes, 0);
  // An empty question is answered with false; otherwise one matching state is enough.
  EXPECT_FALSE(states->IsState({}));
  EXPECT_TRUE(states->IsState({S::SCORE, S::REVIVE}));
}

TEST_F(StateControllerTest, InitialEntryKeepsItsOwnFlushability) {
  // Authored as not flushable: it survives the first flush (pushing it always as flushable would
  // drop it there).
  StateController* fixed = MakeController({S::LOGO, false});
  fixed->ChangeState(S::IN_GAME, true, true);
  EXPECT_EQ(fixed->ActiveStates(), (States{S::LOGO, S::IN_GAME}));
  // The controller activated last is the one script() returns, while the earlier one keeps its own
  // list.
  EXPECT_EQ(StateController::script(), fixed);

  states->ChangeState(S::IN_GAME, true, true);  // the flushable initial entry goes
  EXPECT_EQ(states->ActiveStates(), States{S::IN_GAME});
}

TEST_F(StateControllerTest, ConnectionsShowAndHideOnlyOnChange) {
  CountingConnection* menu = Connect({S::MAIN_MENU});
  CountingConnection* overlay = Connect({S::PAUSE, S::REVIVE});
  CountingConnection* none = Connect({});
  EXPECT_EQ(menu->shows, 1);
  EXPECT_EQ(overlay->shows + overlay->hides, 0);  // inactive at start: no Hide

  // The flush removes MAIN_MENU, which hides the menu, and PAUSE shows the overlay.
  states->ChangeState(S::PAUSE, true, true);
  EXPECT_EQ(menu->hides, 1);
  EXPECT_EQ(overlay->shows, 1);
  // The overlay is already visible through PAUSE, so a second matching state must not show it
  // again. After PAUSE goes, REVIVE alone still holds it open.
  states->ChangeState(S::REVIVE, false, true);
  EXPECT_EQ(overlay->shows, 1);
  states->RemoveState(S::PAUSE);
  EXPECT_TRUE(overlay->IsVisible());
  states->RemoveState(S::REVIVE);
  EXPECT_EQ(overlay->hides, 1);
  EXPECT_EQ(none->shows, 0);

  eng::DestroyImmediate(&overlay->gameObject());
  states->ChangeState(S::PAUSE, false, true);  // the destroyed connection is not called
  EXPECT_EQ(menu->hides, 1);
}

TEST_F(StateControllerTest, DebugConnectionWritesItsEvaluations) {
  eng::LogCapture log;
  auto* c = engine.CreateObject("Menu")->AddComponent<CountingConnection>();
  c->states = {S::PAUSE};
  // Set before the first frame so that the starting evaluation, which finds no match, is logged as
  // False.
  c->debug = true;
  engine.Frame();
  states->ChangeState(S::PAUSE, false, true);
  EXPECT_TRUE(log.Contains("StateControllerConnection.ChangeState(); name Menu - False"));
  EXPECT_TRUE(log.Contains("StateControllerConnection.ChangeState(); name Menu - True"));
  EXPECT_TRUE(log.Contains("Show();"));
  states->RemoveState(S::PAUSE);
  EXPECT_TRUE(log.Contains("Hide();"));
}

TEST_F(StateControllerTest, UIAnimationConnectionShowsAndHidesItsElement) {
  auto* element = engine.CreateObject("panel")->AddComponent<UIShowHideAnimation>();
  auto* c = engine.CreateObject("link")->AddComponent<StateControllerForUIAnimation>();
  c->_animation = element;
  c->states = {S::IN_GAME};
  engine.Frame();
  states->ChangeState(S::IN_GAME, true, true);
  EXPECT_TRUE(element->IsShown());
  // The flush drops IN_GAME, the element's only state, so it starts to hide.
  states->ChangeState(S::SCORE, true, true);
  EXPECT_FALSE(element->IsShown());
  engine.Frame();
  EXPECT_FALSE(element->gameObject().activeSelf());  // no timing: the hide completes at once
}

}  // namespace

/*
 * Covers the way from the logo to the main menu, with the hints, the word of courage and the
 * island shown there, and the content check on intros. Finishing the logo is the signal that opens
 * the menu and starts the messages, so the tests call AnimationDone() themselves and then run game
 * time. Subclasses that record SendMessage() take the place of real notifications. Saved values go
 * to a temporary folder opened as Prefs, so a test starts without a saved world or seen flag.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/framework/StateController.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/ui/menu/IntroBreaker.h"
#include "game/ui/notifications/InstertCourageNotification.h"
#include "game/ui/menu/IntroData.h"
#include "game/ui/menu/MainMenu.h"
#include "game/ui/menu/MainMenuHints.h"
#include "game/ui/menu/MainMenuIsland.h"
#include "game/world/segments/World.h"
#include "game/world/segments/WorldCollection.h"
#include "support/TempDir.h"

// Hints that keep what they would send, in order, with the engine time they were sent at.
class RecordedHints : public MainMenuHints {
  ENG_TYPE(RecordedHints, MainMenuHints)
 public:
  std::vector<std::pair<std::string, float>> sent;
  // Replaces the real sending without calling it, so the tests need no notification manager. The
  // time is taken at the call, which lets a test check the spacing.
  void SendMessage() override { sent.emplace_back(message, eng::Time::time()); }
};

// A word of courage that keeps what it would send.
class RecordedCourage : public InstertCourageNotification {
  ENG_TYPE(RecordedCourage, InstertCourageNotification)
 public:
  int sent = 0;
  void SendMessage() override { ++sent; }
};

namespace {

// Members are built before the constructor body runs, so the folder exists when Prefs opens in it.
// The destructor body runs before members are destroyed, so Prefs closes while the folder is still
// there.
struct MainMenuTest : ::testing::Test {
  MainMenuTest() { eng::Prefs::Open(dir.Path()); }
  ~MainMenuTest() override { eng::Prefs::Close(); }
  test::TempDir dir{"brumlo-main-menu"};
  eng::Engine engine;
  eng::LogCapture log;
};

TEST_F(MainMenuTest, TheLogosEndOpensTheMainMenuAndHintsFollowEveryEightSeconds) {
  eng::GameObject* go = engine.CreateObject("Menu");
  go->SetActive(false);
  go->AddComponent<StateController>()->SetInitialState({StateController::UIState::LOGO, true});
  auto* logo = go->AddComponent<Breaker>();
  auto* menu = go->AddComponent<MainMenu>();
  menu->_logo.Reset(logo);
  auto* hints = go->AddComponent<RecordedHints>();
  hints->_logo.Reset(logo);
  hints->hints = {"A", "B", "C"};
  auto* silent = go->AddComponent<RecordedHints>();  // an empty list sends nothing, ever
  silent->_logo.Reset(logo);
  go->SetActive(true);
  engine.Frame();
  EXPECT_TRUE(hints->sent.empty()) << "nothing is sent when the hints start";

  // Taken just before the logo ends, as the hint times are measured from that moment and not from
  // the start of the scene.
  const float doneAt = eng::Time::time();
  logo->AnimationDone();
  // Comparing the whole list shows that LOGO has been left as well as that MAIN_MENU has been
  // entered.
  EXPECT_EQ(StateController::script()->ActiveStates(),
            std::vector<StateController::UIState>{StateController::UIState::MAIN_MENU});
  // Hints are due at 8, 16, 24 and 32 s and the next at 40 s, so 33 s holds exactly four. With
  // three texts the fourth send wraps round to "A".
  engine.RunSeconds(33);
  ASSERT_EQ(hints->sent.size(), 4u);
  const char* expected[] = {"A", "B", "C", "A"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(hints->sent[i].first, expected[i]);
    // Sends happen on frames, so the tolerance leaves room for small steps past the exact multiple
    // of 8 s.
    EXPECT_NEAR(hints->sent[i].second - doneAt, 8.0f * static_cast<float>(i + 1), 0.05f) << i;
  }
  EXPECT_TRUE(silent->sent.empty());
}

TEST_F(MainMenuTest, TheWordOfCourageComesWhenTheLogoIsDoneNotAtStart) {
  eng::GameObject* go = engine.CreateObject("Courage");
  go->SetActive(false);
  auto* logo = go->AddComponent<Breaker>();
  auto* courage = go->AddComponent<RecordedCourage>();
  courage->_logo.Reset(logo);
  go->AddComponent<RecordedCourage>();  // without a logo it never sends, and nothing fails
  go->SetActive(true);
  engine.Frame();
  EXPECT_EQ(courage->sent, 0);
  logo->AnimationDone();
  EXPECT_EQ(courage->sent, 1);
  // After this `courage` points to a destroyed object, so its count cannot be read again. The call
  // below checks that the logo no longer reaches it.
  eng::DestroyImmediate(courage);
  logo->AnimationDone();  // destroyed: no longer following the logo
}

TEST_F(MainMenuTest, TheLogoInterludeWithoutAnAnimationEndsAtOnceInsteadOfHanging) {
  eng::GameObject* go = engine.CreateObject("Logo");
  auto* intro = go->AddComponent<IntroBreaker>();
  int done = 0;
  // Added before the first frame, because with no animation to wait for Done fires within that
  // frame and a later listener would miss it.
  intro->Done.Add([&] { ++done; });
  engine.Frame();
  EXPECT_TRUE(IntroBreaker::WasPlayed());
  EXPECT_EQ(done, 1);
}

// Worlds "lagoon" and "reef", each with its main-menu island.
struct IslandTest : MainMenuTest {
  // The base constructor has already opened Prefs. The islands are templates outside the scene,
  // owned by `islands`, while the worlds keep plain pointers to them. Growing the vector moves the
  // owners and not the objects, so those pointers stay valid.
  IslandTest() {
    for (auto [world, island] : {std::pair{&lagoon, "LagoonIsland"}, std::pair{&reef, "ReefIsland"}}) {
      islands.push_back(eng::Engine::CreateDetached(island));
      world->_mainMenuIslandUI = islands.back().get();
      // The order matters: lagoon goes in first, which makes it the fallback the test expects.
      worlds.worlds.push_back(world);
    }
    lagoon.id = "lagoon";
    reef.id = "reef";
    // This id is part of the key under which the world is saved, "venue_progress_venue_saved",
    // which the test deletes between cases.
    progress.id = "venue";
  }
  // The island the menu shows, by its template's name ("" for none).
  std::string Shown() {
    eng::GameObject* parent = engine.CreateObject("Backdrop");
    parent->SetActive(false);
    auto* island = parent->AddComponent<MainMenuIsland>();
    island->_worlds = &worlds;
    island->_progressData = &progress;
    island->_parentObj.Reset(parent);
    parent->SetActive(true);
    eng::GameObject* shown = island->_islandPrefab.Get();
    // Copied before the parent is destroyed, since the shown object may go with it.
    std::string name = shown ? shown->name : "";
    eng::DestroyImmediate(parent);
    return name;
  }
  World lagoon, reef;
  WorldCollection worlds;
  VenueProgressData progress;
  std::vector<std::unique_ptr<eng::GameObject>> islands;
};

TEST_F(IslandTest, TheSavedWorldsIslandIsShownAndAFirstRunShowsTheFirstWorlds) {
  struct Case {
    const char* saved;
    const char* shown;
  } cases[] = {{nullptr, "LagoonIsland"}, {"reef", "ReefIsland"}, {"lagoon", "LagoonIsland"}, {"gone", "LagoonIsland"}};
  for (const Case& c : cases) {
    // Clears what the case before saved, so the null case is a real first run and does not depend
    // on its place in the table.
    eng::Prefs::DeleteKey("venue_progress_venue_saved");
    if (c.saved) progress.SetSavedVenueId(c.saved);
    // rfind from position 0 is a test for a prefix, so a suffix on the name of the shown object
    // does not matter.
    EXPECT_EQ(Shown().rfind(c.shown, 0), 0u) << (c.saved ? c.saved : "(first run)");
  }
  reef._mainMenuIslandUI = nullptr;  // a world without an island shows none, without a fault
  progress.SetSavedVenueId("reef");
  EXPECT_EQ(Shown(), "");
}

// The content check on intros: each needs its own id, since the id names its seen flag.
TEST(IntroDataContent, EveryIntroNeedsItsOwnIdAndTheSeenFlagIsStoredUnderIt) {
  test::TempDir root{"brumlo-intro-content"};
  // The id is pasted into the JSON without escaping, so pass ids without quotes or backslashes.
  auto write = [&](const std::string& file, const std::string& id) {
    std::filesystem::create_directories(root.Path() / "data");
    std::ofstream(root.Path() / "data" / file)
        << R"({"type": "IntroData", "fields": {"id": ")" << id << R"(", "scene": {"name": "Tutorial"}}})";
  };
  write("a.json", "intro_swipe");
  // Shares its id with a.json. The error is expected on this file, the second one, and a.json
  // itself is not reported.
  write("b.json", "intro_swipe");
  write("c.json", "");
  write("d.json", "intro_tap");
  std::vector<std::string> errors;
  for (const auto& e : eng::ContentCheck::Run(root.Path().string()).errors) errors.push_back(e.ToString());
  // An ASSERT, because the lines below index both errors and must not run on a shorter list.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("data/b.json: /fields/id: the id \"intro_swipe\" is already the id of the intro"),
            std::string::npos)
      << errors[0];
  EXPECT_NE(errors[1].find("data/c.json: /fields/id: an intro needs its own id"), std::string::npos) << errors[1];

  eng::Engine engine;
  {
    // Two programs' contents alive at once (the game started again under a test, an editor beside
    // the game) each hold their own copy of the same intro.
    eng::LogCapture log;
    // The capture is created first, so it hears everything logged while both copies load. A check
    // for unique ids across all live intros would take the second copy for a duplicate and log an
    // error.
    eng::ContentDatabase first(root.Path().string()), second(root.Path().string());
    EXPECT_NE(first.Load<IntroData>("data/d.json"), nullptr);
    EXPECT_NE(second.Load<IntroData>("data/d.json"), nullptr);
    for (const auto& line : log.lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
  }
  test::TempDir prefs{"brumlo-intro-prefs"};
  eng::Prefs::Open(prefs.Path());
  IntroData intro;
  // The id itself is the Prefs key, as the direct SetInt and GetInt calls below rely on.
  intro.id = "intro_swipe";
  EXPECT_FALSE(intro.HasSeen());
  eng::Prefs::SetInt("intro_swipe", 2);
  EXPECT_FALSE(intro.HasSeen()) << "only 1 means seen";
  intro.SetHasSeen(true);
  EXPECT_EQ(eng::Prefs::GetInt("intro_swipe"), 1);
  EXPECT_TRUE(intro.HasSeen());
  eng::Prefs::Close();
}

}  // namespace

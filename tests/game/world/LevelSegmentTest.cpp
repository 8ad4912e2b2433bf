// Live segments, the segment creator and its template cache, on templates written to a temporary
// content folder and loaded the way the game loads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPollSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/modes/GameRules.h"
#include "game/publisher/LogTool.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DMoverStandard.h"
#include "game/world/camera/Camera2DTargetsBrumlo.h"
#include "game/world/segments/LevelCacher.h"
#include "game/world/segments/LevelRandomizer.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/LevelSegmentData.h"
#include "game/world/segments/SegmentCreator.h"
#include "game/world/segments/SegmentStartPosition.h"
#include "support/TempDir.h"

// Hands out a scripted list of descriptions, then none.
class SegmentTestRandomizer : public LevelRandomizer {
  ENG_TYPE(SegmentTestRandomizer, LevelRandomizer)
 public:
  // Not owned: the descriptions must outlive the randomizer's use of them.
  std::vector<LevelSegmentData*> script;
  size_t next = 0;
  // Once the script is used up, next stays at its size, so descriptions appended later are handed
  // out from there on.
  LevelSegmentData* GetNextSegment() override { return next < script.size() ? script[next++] : nullptr; }
};

namespace {

// Two enemies, one enemy on an inactive object (not gathered), and a start position.
const char* TWO_ENEMIES = R"({
  "components": [{"type": "LevelSegment", "fields": {"_startPositions": ["/Start"]}}],
  "children": [
    {"name": "Start", "transform": {"position": [0, -2]}, "components": [{"type": "SegmentStartPosition"}]},
    {"name": "Props", "children": [
      {"name": "E1", "transform": {"position": [1, 1]}, "components": [{"type": "AITemplate"}]}]},
    {"name": "E2", "transform": {"position": [-1, 1]}, "components": [{"type": "AITemplate"}]},
    {"name": "Sleeping", "active": false, "components": [{"type": "AITemplate"}]}
  ]})";
// The start position has no transform here, so it sits at the segment's own origin.
const char* ONE_ENEMY = R"({
  "components": [{"type": "LevelSegment", "fields": {"_startPositions": ["/Start"]}}],
  "children": [
    {"name": "Start", "components": [{"type": "SegmentStartPosition"}]},
    {"name": "E", "components": [{"type": "AITemplate"}]}
  ]})";
const char* NOT_A_SEGMENT = R"({"name": "Plain"})";

// Builds the smallest world a segment needs: template files on disk, an installed content
// database, a camera with a target list, the rules and a player. Tests add a creator or a bare
// cacher and drive everything by running frames.
struct LevelSegmentTest : ::testing::Test {
  LevelSegmentTest() {
    // The template cache is static and would carry entries, loaded from another test's folder,
    // into this one. It is emptied on both sides of each test.
    LevelCacher::ClearCache();
    Write("templates/segments/Two.json", TWO_ENEMIES);
    Write("templates/segments/One.json", ONE_ENEMY);
    Write("templates/segments/Plain.json", NOT_A_SEGMENT);
    eng::ContentDatabase::Install(&content);
    eng::GameObject* cam = engine.CreateObject("Camera");
    cam->AddComponent<eng::Camera>();
    targets = cam->AddComponent<Camera2DTargetsBrumlo>();
    cam->AddComponent<Camera2DMoverStandard>();
    cam->AddComponent<Camera2D>()->targets = targets;
    rules = engine.CreateObject("Rules")->AddComponent<GameRules>();
    // The player is registered before a segment exists, so it stands first in each target list the
    // tests expect.
    player = engine.CreateObject("Player");
    targets->SetTarget(player, true);
  }
  ~LevelSegmentTest() override {
    // The installed pointer refers to a member, which is destroyed after this body, so it has to
    // be withdrawn here first.
    eng::ContentDatabase::Install(nullptr);
    LevelCacher::ClearCache();
  }
  // Creates the parent folders as needed and overwrites a file that already exists.
  void Write(const std::string& file, const char* text) {
    std::filesystem::create_directories((dir.Path() / file).parent_path());
    std::ofstream(dir.Path() / file) << text;
  }
  // Each description has its own heap allocation, so the returned pointer stays valid when the
  // vector grows. The fixture keeps ownership.
  LevelSegmentData* Data(const std::string& name, const std::string& levelPath) {
    owned.push_back(std::make_unique<LevelSegmentData>());
    owned.back()->name = name;
    owned.back()->levelPath = levelPath;
    return owned.back().get();
  }
  // A creator (with its cacher) fed by `script`; it starts at the next frame.
  SegmentCreator* MakeCreator(std::vector<LevelSegmentData*> script) {
    eng::GameObject* go = engine.CreateObject("Segments");
    // The offset of 10 makes local and world positions differ, which lets tests tell whether an
    // enemy kept its place when it was detached.
    go->transform().SetPosition(eng::Vec2{10, 0});
    auto* randomizer = go->AddComponent<SegmentTestRandomizer>();
    randomizer->script = std::move(script);
    go->AddComponent<LevelCacher>();
    auto* creator = go->AddComponent<SegmentCreator>();
    creator->levelRandomizer = randomizer;
    return creator;
  }
  // Unwraps the references into plain pointers, in list order, so that a test can compare the
  // whole list at once.
  std::vector<eng::GameObject*> Targets() const {
    std::vector<eng::GameObject*> out;
    for (auto& t : targets->GetTargets()) out.push_back(t.Get());
    return out;
  }

  // Declaration order matters from here: the database is built from the folder's path, and the
  // poll system takes both the engine and the database, so each must come after what it uses.
  test::TempDir dir{"brumlo-segments"};
  eng::Engine engine;
  eng::ContentDatabase content{dir.Path().string()};
  eng::ContentPollSystem poll{engine, content};
  std::vector<std::unique_ptr<LevelSegmentData>> owned;
  Camera2DTargets* targets = nullptr;
  GameRules* rules = nullptr;
  eng::GameObject* player = nullptr;
  eng::LogCapture log;
};

TEST_F(LevelSegmentTest, StartQueuesTwoCreatesTheFirstAndGathersItsEnemies) {
  // The paths are spelled in three ways on purpose: with the project prefix and extension, bare,
  // and with the extension only. The first and the last name the same template.
  SegmentCreator* creator = MakeCreator({Data("Two", "Assets/Resources/segments/Two.prefab"),
                                         Data("One", "segments/One"), Data("Again", "segments/Two.prefab")});
  std::vector<LevelSegment*> created;
  // The creator does its first work in the next frame, so a handler added now still hears about
  // the first segment.
  creator->SegmentCreated.Add([&](LevelSegment* s) { created.push_back(s); });
  engine.Frame();

  LevelSegment* segment = creator->GetCurrentSegment();
  ASSERT_NE(segment, nullptr) << "the first template was loaded at once";
  EXPECT_EQ(created, std::vector<LevelSegment*>{segment});
  EXPECT_EQ(segment->gameObject().name, "Two(Clone)");
  EXPECT_EQ(segment->transform().parent(), &creator->transform());
  EXPECT_EQ(segment->rules.Get(), rules);
  EXPECT_EQ(segment->data->name, "Two");
  // All three descriptions are taken within the first frame: Two becomes the current segment and
  // the queue is topped up again to One and Again.
  ASSERT_EQ(creator->GetNextSegments().size(), 2u);
  EXPECT_EQ(creator->GetNextSegments()[0]->name, "One");

  ASSERT_EQ(segment->GetLivingEnemies().size(), 2u) << "the inactive one is not gathered";
  // E1 comes first although it lies one level deeper, under Props: gathering follows the order of
  // the hierarchy and not the depth.
  AITemplate* e1 = segment->GetLivingEnemies()[0].Get();
  EXPECT_EQ(e1->gameObject().name, "E1");
  EXPECT_EQ(e1->transform().parent(), nullptr) << "detached to the scene root";
  // The creator stands at (10, 0) and E1 at (1, 1) inside the segment, which gives (11, 1) in the
  // world.
  EXPECT_EQ(e1->transform().position2(), (eng::Vec2{11, 1})) << "keeping its world position";
  EXPECT_EQ(e1->segment.Get(), segment);
  EXPECT_EQ(Targets(), (std::vector<eng::GameObject*>{player, &e1->gameObject(),
                                                      &segment->GetLivingEnemies()[1]->gameObject()}));
  ASSERT_NE(segment->GetFirstStartPosition(), nullptr);
  EXPECT_EQ(segment->GetFirstStartPosition()->transform().position2(), (eng::Vec2{10, -2}));
  // The line is demanded only while logFlg is set; with logging off the check passes without it.
  EXPECT_TRUE(log.Contains("[LevelSegment.cpp_OnStart]:LevelSegment.OnStart();") || !LogTool::logFlg);

  // The queued templates load in the background, one per frame; the cache then serves them.
  EXPECT_EQ(LevelCacher::GetSegment("segments/One"), nullptr);
  // Two templates wait in the queue and three frames leave one to spare, so both loads are done
  // and the cacher is idle again.
  engine.RunFrames(3);
  EXPECT_NE(LevelCacher::GetSegment("segments/One"), nullptr);
  EXPECT_FALSE(creator->GetLevelCacher()->IsLoadingToCache());
  EXPECT_EQ(LevelCacher::GetSegment("segments/Two.prefab"),
            LevelCacher::GetSegment("Assets/Resources/segments/Two.prefab"))
      << "two paths of one resource share the template";
}

// Follows one segment from its first death to its completion and records the events in order, so
// both a repeated event and a wrong order would show.
TEST_F(LevelSegmentTest, EnemyDeathsClearThenCompleteOnce) {
  SegmentCreator* creator = MakeCreator({Data("Two", "segments/Two")});
  engine.Frame();
  LevelSegment* segment = creator->GetCurrentSegment();
  ASSERT_NE(segment, nullptr);
  std::vector<std::string> events;
  segment->EnemyCleared.Add([&](Creature* c) {
    const auto& living = segment->GetLivingEnemies();
    // Looks the creature up while the event is being raised: the segment must take it off the list
    // only after its listeners have run.
    const bool stillListed = std::any_of(living.begin(), living.end(), [&](auto& e) { return e.Get() == c; });
    events.push_back("cleared " + c->gameObject().name + (stillListed ? " (listed)" : ""));
  });
  segment->Completed.Add([&] { events.push_back("completed"); });

  // The references are copied out first, because each death shortens the list and would shift the
  // indexes.
  eng::Ref<AITemplate> e1 = segment->GetLivingEnemies()[0];
  eng::Ref<AITemplate> e2 = segment->GetLivingEnemies()[1];
  auto* stranger = engine.CreateObject("Stranger")->AddComponent<AITemplate>();
  segment->OnEnemyDead(stranger, {});  // not gathered: ignored
  e1->Die();
  // The player and E2 are left.
  EXPECT_EQ(Targets().size(), 2u) << "the dead enemy left the camera";
  e1->Die();  // dies once
  e2->Die();
  // The last death has already completed the segment, so this direct call must not raise Completed
  // a second time.
  segment->SegmentCompleted();
  EXPECT_EQ(events, (std::vector<std::string>{"cleared E1 (listed)", "cleared E2 (listed)", "completed"}));
  EXPECT_TRUE(segment->WasCompleted());
  EXPECT_TRUE(segment->GetLivingEnemies().empty());
  EXPECT_EQ(Targets(), std::vector<eng::GameObject*>{player});
}

// Swaps one segment for the next and checks what outlives the old one. Afterwards the same creator
// is used to run the queue dry and fill it again.
TEST_F(LevelSegmentTest, ReplacingASegmentRaisesCreatedBeforeDestroyedAndLeavesItsEnemies) {
  SegmentCreator* creator = MakeCreator({Data("Two", "segments/Two"), Data("One", "segments/One")});
  engine.Frame();
  LevelSegment* old = creator->GetCurrentSegment();
  ASSERT_NE(old, nullptr);
  eng::Ref<AITemplate> survivor = old->GetLivingEnemies()[0];
  std::vector<std::string> events;
  creator->SegmentCreated.Add([&](LevelSegment* s) { events.push_back("created " + s->gameObject().name); });
  old->Destroyed.Add([&](LevelSegment* s) { events.push_back("destroyed " + s->gameObject().name); });
  old->EnemyCleared.Add([&](Creature*) { events.push_back("old segment heard a death"); });

  // The new segment is created and announced inside this call, while the old one is only marked
  // for destruction. Its Destroyed event therefore arrives with the next frame, and a listener can
  // still reach both segments when SegmentCreated is raised.
  LevelSegment* next = creator->CreateSegment();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(events, std::vector<std::string>{"created One(Clone)"});
  engine.Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"created One(Clone)", "destroyed Two(Clone)"}));
  EXPECT_EQ(creator->GetCurrentSegment(), next);
  ASSERT_TRUE(survivor) << "gathered enemies are not destroyed with their segment";
  // The survivor no longer reports to the old segment, so no third event appears, and the new
  // segment's own list keeps its single enemy.
  survivor->Die();
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(next->GetLivingEnemies().size(), 1u);

  // The randomizer ran dry: nothing is created until the queue is refilled.
  EXPECT_TRUE(creator->GetNextSegments().empty());
  // A failed creation returns null and leaves the current segment standing, as the check on
  // GetCurrentSegment below confirms.
  EXPECT_EQ(creator->CreateSegment(), nullptr);
  EXPECT_TRUE(log.ContainsPart("no segment is queued"));
  EXPECT_EQ(creator->GetCurrentSegment(), next);
  auto* randomizer = static_cast<SegmentTestRandomizer*>(creator->levelRandomizer.Get());
  // The randomizer's position already stands at the end of its script, so these three entries are
  // the next ones it hands out.
  randomizer->script.push_back(Data("Three", "segments/Two"));
  randomizer->script.push_back(Data("Four", "segments/One"));
  randomizer->script.push_back(Data("Five", "segments/One"));
  // Flush fills the queue to two, Three and Four; Five stays behind in the script.
  creator->Flush();
  ASSERT_EQ(creator->GetNextSegments().size(), 2u);
  EXPECT_EQ(creator->GetNextSegments()[1]->name, "Four");
}

// Two descriptions fail for different reasons, one for a file that does not exist and one for a
// template without a segment on it. The creator has to pass over both and use the third.
TEST_F(LevelSegmentTest, MissingTemplatesAreLoggedStoredEmptyAndSkipped) {
  SegmentCreator* creator = MakeCreator(
      {Data("Gone", "segments/Gone"), Data("Plain", "segments/Plain"), Data("One", "segments/One")});
  engine.Frame();
  LevelSegment* segment = creator->GetCurrentSegment();
  ASSERT_NE(segment, nullptr) << "unloadable descriptions are skipped";
  EXPECT_EQ(segment->data->name, "One");
  EXPECT_TRUE(log.ContainsPart("no segment template at segments/Gone"));
  // The failure is stored too: HasEntry tells that a path was tried, while GetSegment returns null
  // both for a failed path and for one not loaded yet.
  EXPECT_TRUE(LevelCacher::HasEntry("segments/Gone"));
  EXPECT_EQ(LevelCacher::GetSegment("segments/Plain"), nullptr)
      << "a template without a segment is no segment";
  engine.RunFrames(4);
  EXPECT_TRUE(log.Contains("Asset was not found at segments/Gone"));

  // A randomizer that keeps handing out a broken description gives up instead of looping.
  auto* randomizer = static_cast<SegmentTestRandomizer*>(creator->levelRandomizer.Get());
  // The same pointer fifty times stands for a source that never yields anything usable. The
  // position goes back to 0 so that the new list is read from its beginning.
  randomizer->script.assign(50, Data("Gone again", "segments/Gone"));
  randomizer->next = 0;
  creator->Flush();
  EXPECT_EQ(creator->CreateSegment(), nullptr);
  EXPECT_TRUE(log.ContainsPart("no queued segment could be created"));
  EXPECT_EQ(creator->GetCurrentSegment(), segment);
}

// Drives the cacher alone, without a creator, so that its queue can be inspected between calls.
TEST_F(LevelSegmentTest, CacherLoadsAPathOnceUnlessItsOwnLoadIsRunning) {
  auto* cacher = engine.CreateObject("Cacher")->AddComponent<LevelCacher>();
  cacher->CacheAsync("segments/Two");
  cacher->CacheAsync("segments/One");
  cacher->CacheAsync("segments/One");  // already queued
  EXPECT_TRUE(cacher->IsLoadingToCache());
  // The first request starts loading at once and leaves the queue, so only One is waiting, and the
  // repeated One has added nothing.
  EXPECT_EQ(cacher->Queue(), std::vector<std::string>{"segments/One"});
  cacher->CacheAsync("segments/Two");  // its own load is running: queued once more
  EXPECT_EQ(cacher->Queue(), (std::vector<std::string>{"segments/One", "segments/Two"}));
  // Three loads are due, Two, One and Two again, and four frames cover them.
  engine.RunFrames(4);
  LevelSegment* two = LevelCacher::GetSegment("segments/Two");
  ASSERT_NE(two, nullptr);
  EXPECT_FALSE(cacher->IsLoadingToCache());
  cacher->CacheAsync("segments/Two");  // cached: nothing
  EXPECT_FALSE(cacher->IsLoadingToCache());
  EXPECT_EQ(LevelCacher::GetSegment("segments/Two"), two) << "the second load stored the same template";

  // Deactivation cuts a running load; it resumes first on activation.
  cacher->CacheAsync("segments/Plain");
  // The interrupted path goes back into the queue instead of being lost.
  cacher->gameObject().SetActive(false);
  EXPECT_EQ(cacher->Queue(), std::vector<std::string>{"segments/Plain"});
  cacher->gameObject().SetActive(true);
  EXPECT_TRUE(cacher->IsLoadingToCache());
  engine.RunFrames(2);
  EXPECT_TRUE(LevelCacher::HasEntry("segments/Plain"));

  // Everything up to the last Resources folder is cut and then the extension goes, even when it is
  // doubled. A/Resources/B/Resources/C.prefab first becomes C.prefab and then C. A path with
  // neither part comes back unchanged.
  const struct {
    const char* in;
    const char* out;
  } paths[] = {{"Assets/Game/Resources/Segments/Bridge.prefab", "Segments/Bridge"},
               {"Segments/Bridge.prefab", "Segments/Bridge"},
               {"A/Resources/B/Resources/C.prefab", "C"},
               {"Assets/Levels/Ring", "Assets/Levels/Ring"},
               {"X.prefab.prefab", "X"}};
  for (const auto& c : paths) EXPECT_EQ(LevelCacher::ConvertPath(c.in), c.out) << c.in;
}

// Adds broken files beside the fixture's sound ones and compares the complete list of faults, so a
// false alarm on a sound file fails the test as well as a missed fault.
TEST_F(LevelSegmentTest, ContentCheckNamesBrokenDescriptionsSegmentsAndPlaceholders) {
  Write("templates/segments/NoStart.json", R"({"components": [{"type": "LevelSegment"}]})");
  Write("data/Gone.json", R"({"type": "LevelSegmentData", "fields": {"levelPath": "segments/Gone"}})");
  // The path is reduced before the lookup, so the message names templates/segments/Plain.json. The
  // template alone is no fault; it becomes one because a description uses it as a segment.
  Write("data/Plain.json",
        R"({"type": "LevelSegmentData", "fields": {"levelPath": "Resources/segments/Plain.prefab"}})");
  Write("data/Good.json", R"({"type": "LevelSegmentData", "fields": {"levelPath": "segments/Two"}})");
  Write("data/TwoSpots.json",
        R"({"type": "PlaceholderPositioningArray", "fields": {"position": [[0, 0], [1, 0]]}})");
  // Backwards has a minimum of 3 above its maximum of 2. Crowded may spawn 3 items, but its
  // positioning lists only two places.
  Write("templates/Packs.json", R"({"children": [
      {"name": "Backwards", "components": [{"type": "PositionedPlaceholder",
        "fields": {"minSpawnAmount": 3, "maxSpawnAmount": 2}}]},
      {"name": "Crowded", "components": [{"type": "PositionedPlaceholder",
        "fields": {"maxSpawnAmount": 3, "_positioning": "data/TwoSpots.json"}}]}]})");
  const eng::ContentCheck::Result check = eng::ContentCheck::Run(dir.Path().string());
  std::vector<std::string> faults;
  for (const auto& e : check.errors) faults.push_back(e.ToString());
  // The comparison includes the order: the data files come first, then the templates, each sorted
  // by path.
  const std::vector<std::string> expected = {
      "data/Gone.json: /fields/levelPath: no segment template templates/segments/Gone.json",
      "data/Plain.json: /fields/levelPath: templates/segments/Plain.json has no LevelSegment on its root",
      "templates/Packs.json: /children/0/components/0/fields/minSpawnAmount: expected 0 <= minSpawnAmount <= "
      "maxSpawnAmount, found 3 and 2",
      "templates/Packs.json: /children/1/components/0/fields/maxSpawnAmount: the positioning TwoSpots places "
      "at "
      "most 2 items",
      "templates/segments/NoStart.json: /components/0/fields/_startPositions: a segment needs at least one "
      "start "
      "position"};
  EXPECT_EQ(faults, expected);
}

}  // namespace

/*
 * Runs whole engine frames and checks which component hooks run, in which order, and when objects
 * and scenes come and go. Most tests open a HookLogScope, build an Engine, create objects carrying
 * a Recorder and compare the recorded lines with an exact list, so an extra, missing or misplaced
 * hook fails the test. The scope is declared before the engine because locals are destroyed in
 * reverse order, and the engine's teardown still writes hook lines. Scene registration goes
 * through static functions and not through the engine object, so a test may register a scene
 * before its engine exists.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "support/Recorder.h"

using eng::Engine;
using eng::GameObject;
using test::Recorder;
using Lines = std::vector<std::string>;

namespace {

// Adds a recorder labelled `label` to a new object of the scene being built.
Recorder* AddRecorder(eng::Scene& s, const std::string& label, bool updates = false) {
  // The label is set after AddComponent and still shows up as "a.create", because the creation
  // hooks of a scene wait until its builder has run. On an active object made through the engine
  // they run inside AddComponent, so there the create line still carries the default label "r".
  auto* r = s.CreateObject(label)->AddComponent<Recorder>();
  r->label = label;
  r->recordUpdates = updates;
  return r;
}

// Adds a recorder from inside an update and brackets the call with two log lines, so the log shows
// which hooks run before AddComponent returns. The done flag limits it to one child; without it
// the second frame would add another recorder and the test's count of one would fail.
class Spawner : public eng::Component {
  ENG_TYPE(Spawner, eng::Component)
  bool done = false;
  void OnUpdate() override {
    if (done) return;
    done = true;
    if (test::Recorder::log) test::Recorder::log->Add("spawn.begin");
    auto* go = eng::Engine::Current().CreateObject("child");
    auto* r = go->AddComponent<Recorder>();
    (void)r;
    if (test::Recorder::log) test::Recorder::log->Add("spawn.end");
  }
};

// Destroys its own object while AddComponent is still at work on it. The enable hook would be the
// next step for a new component, so reaching it is reported as a failure.
class SelfDestroyer : public eng::Component {
  ENG_TYPE(SelfDestroyer, eng::Component)
  void OnCreate() override { eng::DestroyImmediate(&gameObject()); }
  void OnEnable() override {
    ADD_FAILURE() << "a component destroyed in its creation hook got its enable hook";
  }
};

// Destroys whatever the test has put into victim. The handle starts out empty and reads false
// again once its target is gone, so the updates before and after the kill do nothing.
class Killer : public eng::Component {
  ENG_TYPE(Killer, eng::Component)
  eng::Ref<GameObject> victim;
  void OnUpdate() override {
    if (victim) eng::Destroy(victim.Get());
  }
};

// Calls SetActive(false) from within the disable hook that the same call set off. If the nested
// call ran the hook again the two would recurse without end; the counter shows one run per
// deactivation. As a type without per-frame hooks it also serves the last test here.
class Redisabler : public eng::Component {
  ENG_TYPE(Redisabler, eng::Component)
  int disables = 0;
  void OnDisable() override {
    ++disables;
    gameObject().SetActive(false);  // already inactive: must be harmless
  }
};

// Counts the components of its own type from inside the creation hook. The count includes the
// component being created, so the query must already know it at that point. The result is static
// and holds the value of the latest creation.
struct Probe : eng::Component {
  ENG_TYPE(Probe, eng::Component)
  static inline size_t seen = 0;
  void OnCreate() override { seen = eng::FindObjectsOfType<Probe>().size(); }
};

// Holds the kinds of field that a copy has to treat differently: a handle into the copied tree,
// one to an object outside it, one to a component within it, and plain data. Fields passes each of
// them by reference under its name, which lets a visitor both read and write them.
struct Linker : eng::Component {
  ENG_TYPE(Linker, eng::Component)
  eng::Ref<GameObject> inside;
  eng::Ref<GameObject> outside;
  eng::Ref<Recorder> sibling;
  std::vector<int> numbers;
  void Fields(eng::FieldVisitor& v) {
    v("inside", inside);
    v("outside", outside);
    v("sibling", sibling);
    v("numbers", numbers);
  }
};

}  // namespace

TEST(Lifecycle, SceneLoadRunsEveryCreationBeforeAnyStart) {
  test::HookLogScope logs;
  eng::SceneManager::RegisterScene("two", [](eng::Scene& s) {
    AddRecorder(s, "a");
    AddRecorder(s, "b");
  });
  Engine engine;
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("two"));
  engine.Frame();
  // Create and enable run as a pair for each component, a before b, and both starts come after the
  // last pair. A start hook can therefore count on the other objects of its scene being there.
  EXPECT_EQ(logs.log.lines, (Lines{"a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start"}));
}

TEST(Lifecycle, InstantiateDuringUpdateStartsBeforeItsFirstUpdate) {
  test::HookLogScope logs;
  Engine engine;
  engine.CreateObject("spawner")->AddComponent<Spawner>();
  engine.Frame();
  // There is no "r.start" here: a component added during the update phase is created and enabled
  // at once, but this frame ends without starting it.
  EXPECT_EQ(logs.log.lines, (Lines{"spawn.begin", "r.create", "r.enable", "spawn.end"}));
  logs.log.Clear();
  auto recorders = eng::FindObjectsOfType<Recorder>();
  ASSERT_EQ(recorders.size(), 1u);
  // Switched on between the frames, so the first frame's exact list stays free of update lines and
  // the second shows where the start falls among them.
  recorders[0]->recordUpdates = true;
  engine.Frame();
  // Physics steps come first in the frame, but the new component starts before its first step.
  ASSERT_GE(logs.log.lines.size(), 2u);
  // Just the first and last lines are fixed; what lies between depends on how many physics steps
  // the frame takes.
  EXPECT_EQ(logs.log.lines[0], "r.start");
  EXPECT_EQ(logs.log.lines.back(), "r.after");
}

TEST(Lifecycle, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
  test::HookLogScope logs;
  Engine engine;
  // The killer is made before the victim because updates run oldest first. In the other order the
  // victim would log its update before being marked, and the expected list would no longer hold.
  auto* killer = engine.CreateObject("killer")->AddComponent<Killer>();
  auto* victim = engine.CreateObject("victim")->AddComponent<Recorder>();
  victim->label = "v";
  eng::Ref<Recorder> handle(victim);
  engine.Frame();  // starts
  logs.log.Clear();
  killer->victim = &victim->gameObject();
  victim->recordUpdates = true;
  engine.Frame();
  // The victim was marked during the killer's update: it is skipped for the rest of the frame and
  // gets its disable and destruction hooks at the end.
  EXPECT_EQ(logs.log.lines, (Lines{"v.step", "v.disable", "v.destroy"}));
  // The handle notices the destruction, while the raw pointer victim must not be used from here
  // on.
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(eng::GameObject::Find("victim"), nullptr);
}

TEST(Lifecycle, DestroyAtOnceInsideCreationHookEndsTheComponent) {
  Engine engine;
  GameObject* go = engine.CreateObject("doomed");
  // The handle is taken before AddComponent, since go points to a destroyed object afterwards.
  // AddComponent reports the loss by returning null, so a caller whose component may destroy
  // itself has to test the result.
  eng::Ref<GameObject> handle(go);
  EXPECT_EQ(go->AddComponent<SelfDestroyer>(), nullptr);
  EXPECT_FALSE(handle);
  engine.RunFrames(3);  // nothing else runs, nothing crashes
  EXPECT_TRUE(eng::FindObjectsOfType<SelfDestroyer>().empty());
}

TEST(Lifecycle, DeactivateAndReactivateRepeatEnableOnly) {
  test::HookLogScope logs;
  Engine engine;
  GameObject* parent = engine.CreateObject("p");
  GameObject* child = engine.CreateObject("c");
  child->transform().SetParent(&parent->transform());
  child->AddComponent<Recorder>();
  engine.Frame();
  parent->SetActive(false);
  // Deactivating the parent leaves the child's own flag set and changes just its state in the
  // hierarchy. That flag is what lets the child come back when the parent is activated again.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  engine.Frame();
  parent->SetActive(true);
  engine.Frame();
  // One create and one start for two activations: a component that has started once is not started
  // again, so work that must be repeated on each activation belongs in the enable hook.
  EXPECT_EQ(logs.log.lines, (Lines{"r.create", "r.enable", "r.start", "r.disable", "r.enable"}));
}

TEST(Lifecycle, DisableHookMayDeactivateItsOwnObjectAgain) {
  Engine engine;
  GameObject* go = engine.CreateObject("pooled");
  auto* redis = go->AddComponent<Redisabler>();
  engine.Frame();
  go->SetActive(false);
  // One deactivation counts once, although the hook itself asks for another. The second round
  // below shows that the nested call does not block a later activation or its disable hook.
  EXPECT_EQ(redis->disables, 1);
  go->SetActive(true);
  engine.Frame();
  go->SetActive(false);
  EXPECT_EQ(redis->disables, 2);
  EXPECT_FALSE(go->activeSelf());
}

TEST(Lifecycle, CreationOfAnInactiveObjectWaitsForItsFirstActivation) {
  test::HookLogScope logs;
  Engine engine;
  GameObject* go = engine.CreateObject("late");
  // Deactivated before the component is added, as AddComponent on an active object would run the
  // creation hook at once. The frame that follows proves that create, enable and start are all
  // held back together.
  go->SetActive(false);
  go->AddComponent<Recorder>();
  engine.Frame();
  EXPECT_TRUE(logs.log.lines.empty());
  go->SetActive(true);
  engine.Frame();
  EXPECT_EQ(logs.log.lines, (Lines{"r.create", "r.enable", "r.start"}));
}

TEST(Lifecycle, QuitHooksRunBeforeTeardown) {
  test::HookLogScope logs;
  {
    // The inner block ends the engine's life while the log is still in scope, so the lines written
    // by its destructor can be compared afterwards. Clearing the log first leaves just those of
    // the teardown.
    Engine engine;
    engine.CreateObject("q")->AddComponent<Recorder>();
    engine.Frame();
    logs.log.Clear();
  }
  EXPECT_EQ(logs.log.lines, (Lines{"r.quit", "r.disable", "r.destroy"}));
}

TEST(Lifecycle, QueriesFindComponentsOldestFirstAndDuringCreation) {
  Engine engine;
  auto* first = engine.CreateObject("one")->AddComponent<Probe>();
  EXPECT_EQ(Probe::seen, 1u);  // itself, inside its own creation hook
  auto* second = engine.CreateObject("two")->AddComponent<Probe>();
  EXPECT_EQ(Probe::seen, 2u);
  auto all = eng::FindObjectsOfType<Probe>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], first);
  EXPECT_EQ(all[1], second);
  // Deactivation takes the second component out of the plain query; passing true brings inactive
  // ones back in.
  second->gameObject().SetActive(false);
  EXPECT_EQ(eng::FindObjectsOfType<Probe>().size(), 1u);
  EXPECT_EQ(eng::FindObjectsOfType<Probe>(true).size(), 2u);
}

TEST(Lifecycle, InstantiateCopiesFieldsAndRemapsInternalReferences) {
  Engine engine;
  GameObject* world = engine.CreateObject("world");
  GameObject* root = engine.CreateObject("enemy");
  // The hand is a child of the enemy and so part of what gets copied, while the world object
  // stands outside that tree. The three handles set below cover both sides.
  GameObject* hand = engine.CreateObject("hand");
  hand->transform().SetParent(&root->transform());
  hand->transform().SetLocalPosition(eng::Vec2{1, 2});
  auto* link = root->AddComponent<Linker>();
  auto* rec = hand->AddComponent<Recorder>();
  rec->label = "copied";
  link->inside = hand;
  link->outside = world;
  link->sibling = rec;
  link->numbers = {3, 4};

  GameObject* copy = eng::Instantiate(*root, eng::Vec3{10, 0, 0}, 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "enemy(Clone)");
  auto* copyLink = copy->GetComponent<Linker>();
  ASSERT_NE(copyLink, nullptr);
  GameObject* copyHand = &copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(copyHand->name, "hand");
  // A handle that pointed into the source tree now points to the counterpart in the copy, for
  // objects and components alike. The one to the world object keeps its target, since that was not
  // copied.
  EXPECT_EQ(copyLink->inside.Get(), copyHand);
  EXPECT_EQ(copyLink->outside.Get(), world);
  EXPECT_EQ(copyLink->sibling.Get(), copyHand->GetComponent<Recorder>());
  EXPECT_EQ(copyHand->GetComponent<Recorder>()->label, "copied");
  EXPECT_EQ(copyLink->numbers, (std::vector<int>{3, 4}));
  // The hand keeps its local offset (1, 2) under the copied root at (10, 0), which gives (11, 2)
  // in world space.
  EXPECT_EQ(copyHand->transform().position2(), (eng::Vec2{11, 2}));
}

TEST(Lifecycle, SingleSceneLoadHappensAtTheEndOfTheFrameAndKeepsKeptObjects) {
  test::HookLogScope logs;
  eng::SceneManager::RegisterScene("menu", [](eng::Scene& s) { AddRecorder(s, "menu"); });
  eng::SceneManager::RegisterScene("game", [](eng::Scene& s) { AddRecorder(s, "game"); });
  Engine engine;
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("menu"));
  auto* keeper = engine.CreateObject("keeper")->AddComponent<Recorder>();
  keeper->label = "keep";
  // Without this call the keeper would go away with the menu scene, and its disable and destroy
  // lines would show up in the list below.
  eng::DontDestroyOnLoad(&keeper->gameObject());
  std::vector<std::string> loaded;
  // Added after the menu scene has loaded, so the listener hears about the game scene alone.
  auto token = eng::SceneManager::sceneLoaded().Add(
      [&](eng::Scene* s, eng::LoadSceneMode) { loaded.push_back(s->name()); });
  engine.Frame();
  logs.log.Clear();

  eng::SceneManager::LoadScene("game");
  EXPECT_EQ(eng::SceneManager::activeScene()->name(), "menu");  // not yet
  engine.Frame();
  EXPECT_EQ(eng::SceneManager::activeScene()->name(), "game");
  // The list has no "game.start", because the load comes at the end of the frame and the starts
  // are left to the next one. The keeper adds no line either, as it is neither disabled nor
  // created anew by the change of scene.
  EXPECT_EQ(logs.log.lines, (Lines{"menu.disable", "menu.destroy", "game.create", "game.enable"}));
  EXPECT_EQ(loaded, (Lines{"game"}));
  EXPECT_NE(eng::GameObject::Find("keeper"), nullptr);
  EXPECT_EQ(eng::SceneManager::loadHistory(), (Lines{"menu", "game"}));
  // The listener refers to the local vector loaded, and the event is reached through a static
  // function, so it has to be removed before the vector goes out of scope.
  eng::SceneManager::sceneLoaded().Remove(token);
}

TEST(Lifecycle, LoadingAnUnknownSceneIsRefusedAndChangesNothing) {
  Engine engine;
  eng::SceneManager::RegisterScene("only", [](eng::Scene& s) { AddRecorder(s, "x"); });
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("only"));
  eng::LogCapture capture;
  eng::SceneManager::LoadScene("nowhere");
  EXPECT_EQ(eng::SceneManager::LoadSceneAsync("nowhere"), nullptr);
  // LoadScene takes effect at the end of a frame, so a wrongly accepted request would not show
  // until a frame has run.
  engine.Frame();
  EXPECT_TRUE(capture.Contains("Scene \"nowhere\" cannot be loaded: no scene has that name"));
  EXPECT_EQ(eng::SceneManager::activeScene()->name(), "only");
}

TEST(Lifecycle, ACodeSceneShadowsASourcesSceneOnlyUntilItIsUnregistered) {
  struct Source : eng::SceneSource {
    bool Has(const std::string& name) const override { return name == "shadowed"; }
    bool Build(const std::string&, eng::Scene& s) override {
      s.CreateObject("fromSource");
      return true;
    }
  } source;
  // The source is handed over by address and lives on this function's stack, hence the
  // RemoveSource at the end.
  eng::SceneManager::AddSource(&source);
  Engine engine;
  eng::SceneManager::RegisterScene("shadowed", [](eng::Scene& s) { s.CreateObject("fromCode"); });
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("shadowed"));
  EXPECT_NE(eng::GameObject::Find("fromCode"), nullptr);
  eng::SceneManager::UnregisterScene("shadowed");
  // With the code registration gone, the same name now reaches the source. The load also replaces
  // the scene built from code, which is why fromCode can no longer be found.
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("shadowed"));
  EXPECT_NE(eng::GameObject::Find("fromSource"), nullptr);
  EXPECT_EQ(eng::GameObject::Find("fromCode"), nullptr);
  // This second call finds no code registration left to drop. It must not hide the name, which the
  // source still offers until it is removed itself.
  eng::SceneManager::UnregisterScene("shadowed");
  EXPECT_TRUE(eng::SceneManager::HasScene("shadowed"));
  eng::SceneManager::RemoveSource(&source);
  EXPECT_FALSE(eng::SceneManager::HasScene("shadowed"));
}

TEST(Lifecycle, AsyncLoadIsDoneAtTheEndOfTheNextFrame) {
  Engine engine;
  eng::SceneManager::RegisterScene("bg", [](eng::Scene& s) { AddRecorder(s, "bg"); });
  auto op = eng::SceneManager::LoadSceneAsync("bg");
  ASSERT_NE(op, nullptr);
  engine.Frame();
  // The first frame after the request ends with the operation still open, whereas a plain
  // LoadScene would be finished by then. Callers have to poll isDone or expect one more frame.
  EXPECT_FALSE(op->isDone);
  engine.Frame();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(eng::SceneManager::activeScene()->name(), "bg");
}

// The per-frame hooks are walked only for the types that have them, in creation order, and a type
// found without one is not walked for it again: neither its components made earlier nor later.
TEST(Lifecycle, PerFrameHooksWalkOnlyTheTypesThatHaveThem) {
  test::HookLogScope logs;
  Engine engine;
  // Asks for the walk anew on each call, since creating and destroying components changes it
  // between the checks.
  auto contains = [&](eng::FrameHook hook, const eng::Component* c) {
    const auto& walk = engine.frameHookWalk(hook);
    return std::find(walk.begin(), walk.end(), c) != walk.end();
  };
  auto recorder = [&](const std::string& label) {
    auto* r = engine.CreateObject(label)->AddComponent<Recorder>();
    r->label = label;
    r->recordUpdates = true;
    return r;
  };
  Recorder* a = recorder("a");
  // Quiet components are placed between the recorders, so a correct walk has to skip entries in
  // the middle and still keep a before b.
  auto* quiet1 = engine.CreateObject("quiet1")->AddComponent<Redisabler>();
  Recorder* b = recorder("b");
  auto* quiet2 = engine.CreateObject("quiet2")->AddComponent<Redisabler>();
  engine.Frame();
  logs.log.Clear();
  engine.Frame();
  for (eng::FrameHook hook : {eng::FrameHook::Update, eng::FrameHook::AfterFrame, eng::FrameHook::PhysicsStep}) {
    EXPECT_TRUE(contains(hook, a) && contains(hook, b));
    EXPECT_FALSE(contains(hook, quiet1) || contains(hook, quiet2));
  }
  // Each hook still reaches the components that have it, oldest first.
  Lines updates;
  for (const std::string& line : logs.log.lines)
    if (line.find(".update") != std::string::npos) updates.push_back(line);
  EXPECT_EQ(updates, (Lines{"a.update", "b.update"}));

  auto* quiet3 = engine.CreateObject("quiet3")->AddComponent<Redisabler>();
  // Checked without running a frame: a new component of a type known to lack the hook is not added
  // even for a moment, while c, of a type that has it, joins the walk on creation.
  EXPECT_FALSE(contains(eng::FrameHook::Update, quiet3));
  Recorder* c = recorder("c");
  EXPECT_TRUE(contains(eng::FrameHook::Update, c));
  // A walked component that is destroyed leaves the walk.
  eng::DestroyImmediate(&a->gameObject());
  engine.Frame();
  // Compares the whole walk, so it proves at once that a has left, that no quiet component slipped
  // in and that b still comes before c.
  EXPECT_EQ(engine.frameHookWalk(eng::FrameHook::Update), (std::vector<eng::Component*>{b, c}));
}

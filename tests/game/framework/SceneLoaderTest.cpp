/*
 * Checks how a scene change is hidden behind a cover and how finished loads are recorded. A single
 * load first runs the current scene's transition until it is fully covered, then switches scenes,
 * and a static flag tells the next scene's transition to start covered and open up. An additive
 * load skips the cover. The record and the flag are static and outlast an engine, so the fixture
 * resets both before and after a test. Tests call Load() themselves and then step frames, as the
 * cover needs time.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/framework/SceneLoader.h"
#include "game/world/camera/CameraShaderTransition.h"

namespace {

// Scenes "Start" and "Next", each with a transition whose camera is "Cover"; loaders built by hand.
struct SceneLoaderTest : ::testing::Test {
  SceneLoaderTest() {
    SceneLoader::LoadedSequence().clear();
    CameraShaderTransition::DO_IN_TRANSITION = false;
    for (const char* name : {"Start", "Next"}) {
      eng::SceneManager::RegisterScene(name, [](eng::Scene& s) {
        eng::GameObject* go = s.CreateObject("Transition");
        // The camera has to exist first, because the next line fetches it as the transition's
        // target.
        go->AddComponent<eng::Camera>();
        go->AddComponent<CameraShaderTransition>()->targetCamera = go->GetComponent<eng::Camera>();
      });
    }
    eng::SceneManager::RegisterScene("Bare", [](eng::Scene&) {});
  }
  ~SceneLoaderTest() override {
    SceneLoader::LoadedSequence().clear();
    CameraShaderTransition::DO_IN_TRANSITION = false;
  }
  SceneLoader* Loader(const char* scene, eng::LoadSceneMode mode, bool once = false) {
    eng::GameObject* go = engine.CreateObject("Loader");
    // The object stays inactive while the fields are filled in, so the loader is activated with
    // its final settings.
    go->SetActive(false);
    auto* loader = go->AddComponent<SceneLoader>();
    loader->_level.name = scene;
    loader->_mode = mode;
    // No automatic action: a load begins when the test calls Load().
    loader->_function = SceneLoader::Function::None;
    loader->_onlyEverLoadOnce = once;
    go->SetActive(true);
    return loader;
  }
  static CameraShaderTransition* Transition() { return eng::FindObjectOfType<CameraShaderTransition>(); }

  // Although declared last, the engine is built before the constructor body runs and registers the
  // scenes.
  eng::Engine engine;
};

TEST_F(SceneLoaderTest, CoverTakesSpeedSecondsInTargetFramesAndCallsBackAfterTheLastSwitch) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Start"));
  engine.Frame();
  CameraShaderTransition* t = Transition();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->ratio, 0.0f);
  // At rest the ratio is 0 and the covering camera is switched off.
  EXPECT_FALSE(t->targetCamera->enabled());
  // Counts the frames in which the ratio moved, until the callback.
  auto changes = [&](bool& done) {
    int n = 0;
    // The bound of 40 frames ends the loop even if the callback does not come.
    for (int i = 0; i < 40 && !done; ++i) {
      const float before = t->ratio;
      engine.Frame();
      n += t->ratio != before;
    }
    return n;
  };
  bool coveredAtCallback = false;
  t->Show([&] { coveredAtCallback = t->ratio == 1 && t->targetCamera->enabled(); });
  // The first advance (in the call) leaves 0; 14 easing values follow at the platform's 30 frames
  // per second, then the 16th advance sets 1 and calls back.
  EXPECT_EQ(changes(coveredAtCallback), 15);
  EXPECT_TRUE(coveredAtCallback);

  // Already covered: the callback comes at once; from the middle the change takes its share.
  bool atOnce = false;
  t->Show([&] { atOnce = true; });
  EXPECT_TRUE(atOnce);
  t->ratio = 0.5f;
  bool open = false;
  t->Hide([&] { open = true; });
  // A quarter second at 30 frames per second is 7.5, so 8 easing advances. The first leaves 0.5,
  // the other 7 move the ratio and a final advance sets 0, which makes 7 + 1 = 8 changes.
  EXPECT_EQ(changes(open), 8) << "0.25 s: 8 easing advances, the first leaving 0.5";
  EXPECT_TRUE(open);
  EXPECT_FALSE(t->targetCamera->enabled());
}

TEST_F(SceneLoaderTest, SingleLoadCoversFirstAndTheNextSceneOpensFromCovered) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Start"));
  engine.Frame();
  SceneLoader* loader = Loader("Next", eng::LoadSceneMode::Single);
  loader->Load();
  EXPECT_TRUE(CameraShaderTransition::DO_IN_TRANSITION);
  EXPECT_TRUE(SceneLoader::LoadedSequence().empty()) << "not before the cover is complete";
  // The cover needs 15 more frames after the call, as measured in the test above, so 16 are enough
  // to finish it and record the name.
  engine.RunFrames(16);
  ASSERT_EQ(SceneLoader::LoadedSequence(), (std::vector<std::string>{"Next"}));
  engine.Frame();
  ASSERT_NE(eng::SceneManager::GetSceneByName("Next"), nullptr);
  EXPECT_EQ(eng::SceneManager::GetSceneByName("Start"), nullptr);
  // Looked up again because the transition of "Start" went away with its scene.
  CameraShaderTransition* t = Transition();
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(CameraShaderTransition::DO_IN_TRANSITION) << "cleared by the next scene's transition";
  // Not compared with exactly 1, since the opening may already have advanced a little in this
  // frame.
  EXPECT_GT(t->ratio, 0.9f) << "starts covered";
  EXPECT_TRUE(t->targetCamera->enabled());
  engine.RunFrames(20);
  EXPECT_EQ(t->ratio, 0.0f);
  EXPECT_FALSE(t->targetCamera->enabled());
}

TEST_F(SceneLoaderTest, AdditiveAndOnceOnlyLoadsSkipWhatIsThereAndTheRecordCountsBack) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Bare"));
  int done = 0;
  SceneLoader* additive = Loader("Start", eng::LoadSceneMode::Additive);
  additive->onSceneLoaded.Add([&] { ++done; });
  additive->Load();
  EXPECT_FALSE(CameraShaderTransition::DO_IN_TRANSITION) << "additive loads never cover";
  engine.Frame();
  EXPECT_TRUE(SceneLoader::IsSceneLoaded("Start"));
  additive->Load();  // already open: only the event
  // One event came from the real load and one from the repeated request. The record still has a
  // single entry because the second call loaded nothing.
  EXPECT_EQ(done, 2);
  EXPECT_EQ(SceneLoader::LoadedSequence().size(), 1u);

  // "Start" is in the record by now, so a once-only loader raises its event without loading, even
  // in Single mode.
  SceneLoader* once = Loader("Start", eng::LoadSceneMode::Single, true);
  once->onSceneLoaded.Add([&] { ++done; });
  once->Load();
  EXPECT_EQ(done, 3);
  EXPECT_EQ(SceneLoader::LoadedSequence().size(), 1u);

  // Filled by hand to test the counting alone. One step back is the newest entry, "C", and three
  // steps reach "A"; 4, 0 and -1 lie outside the record and match no entry.
  SceneLoader::LoadedSequence() = {"A", "B", "C"};
  struct Case {
    int back;
    const char* name;
  } cases[] = {{1, "C"}, {3, "A"}, {4, ""}, {0, ""}, {-1, ""}};
  for (const Case& c : cases) EXPECT_EQ(SceneLoader::GetSceneNameLoadedXStepsBack(c.back), c.name) << c.back;
}

// A scene source whose "Broken" scene cannot be built whole, as a content error would leave it.
struct BrokenSource : eng::SceneSource {
  // Claiming to have the scene gets the request past the check that refuses unknown names. The
  // failure then comes from Build(), after the cover has already started.
  bool Has(const std::string& name) const override { return name == "Broken"; }
  bool Build(const std::string&, eng::Scene&) override { return false; }
};

TEST_F(SceneLoaderTest, AFailedLoadUncoversRecordsNothingAndCanBeTriedAgain) {
  BrokenSource broken;
  eng::SceneManager::AddSource(&broken);
  eng::LogCapture log;
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Start"));
  engine.Frame();
  // Set to load once only, so a failed attempt that was wrongly recorded would make the second
  // attempt skip its load.
  SceneLoader* loader = Loader("Broken", eng::LoadSceneMode::Single, true);
  for (int attempt = 0; attempt < 2; ++attempt) {
    loader->Load();
    EXPECT_TRUE(loader->IsLoading());
    // Long enough for the cover to close, the load to fail and the cover to open again, at about
    // 16 advances each way.
    engine.RunFrames(40);
    ASSERT_NE(eng::SceneManager::GetSceneByName("Start"), nullptr) << "the scene before stays";
    // The loader must be free again here, because requests are ignored while a load is running.
    EXPECT_FALSE(loader->IsLoading()) << attempt;
    EXPECT_TRUE(SceneLoader::LoadedSequence().empty()) << "only loads that worked are recorded";
    EXPECT_EQ(Transition()->ratio, 0.0f) << "uncovered again, attempt " << attempt;
    EXPECT_FALSE(CameraShaderTransition::DO_IN_TRANSITION);
  }
  EXPECT_TRUE(log.ContainsPart("could not be loaded"));

  // A name no scene has is refused at once: no cover, nothing recorded.
  SceneLoader* unknown = Loader("Nowhere", eng::LoadSceneMode::Single);
  unknown->Load();
  EXPECT_FALSE(unknown->IsLoading());
  EXPECT_FALSE(CameraShaderTransition::DO_IN_TRANSITION);
  engine.Frame();
  EXPECT_EQ(Transition()->ratio, 0.0f);
  // The source is a local that was registered by address, so it is taken out before it goes out of
  // scope.
  eng::SceneManager::RemoveSource(&broken);
}

TEST_F(SceneLoaderTest, WhileOneLoadRunsFurtherRequestsAreIgnored) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Start"));
  engine.Frame();
  SceneLoader* first = Loader("Next", eng::LoadSceneMode::Single);
  SceneLoader* other = Loader("Bare", eng::LoadSceneMode::Single);
  first->Load();
  // Three frames in, the cover is still closing and the load is pending, which is when further
  // clicks matter.
  engine.RunFrames(3);
  first->Load();  // a second click on the same button
  other->Load();  // another button
  EXPECT_TRUE(first->IsLoading());
  // The second loader is turned away although it is idle itself: one running load blocks the
  // others too.
  EXPECT_FALSE(other->IsLoading());
  engine.RunFrames(30);
  EXPECT_EQ(SceneLoader::LoadedSequence(), (std::vector<std::string>{"Next"}));
  EXPECT_NE(eng::SceneManager::GetSceneByName("Next"), nullptr);
  EXPECT_EQ(eng::SceneManager::loadHistory().back(), "Next");
}

TEST_F(SceneLoaderTest, AFallbackSceneIsLoadedOnlyWhenTheSceneItselfIsMissing) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Bare"));
  // No scene named "Island" is registered, so the fallback is chosen. TargetSceneName() only
  // resolves the name and loads nothing.
  SceneLoader* loader = Loader("Island", eng::LoadSceneMode::Single);
  loader->_fallbackLevel.name = "Next";
  EXPECT_EQ(loader->TargetSceneName(), "Next");
  // The fallback is still set, but "Start" exists and takes precedence.
  loader->_level.name = "Start";
  EXPECT_EQ(loader->TargetSceneName(), "Start");
}

}  // namespace

/*
 * Checks how the framework's managers come into being, stay unique and end, and how the smaller
 * lookup helpers differ from them. Reading script() is what creates a manager: from a template of
 * the same name in the fake resources if there is one, otherwise as a bare object, and it is
 * initialised before the call returns. Templates must therefore be fully set up before the first
 * read. The later tests cover the scene singletons, cached references and small components, which
 * follow other rules on who wins and when a lookup is repeated.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/framework/DontDestroy.h"
#include "game/framework/GarbageCollection.h"
#include "game/framework/managers/ManagerNativeInstance.h"
#include "game/framework/NameReference.h"
#include "game/framework/managers/SettingsManager.h"
#include "game/framework/managers/StaticInstance.h"
#include "game/framework/TypeReference.h"
#include "game/framework/UniqueType.h"
#include "game/support/FakeResources.h"

using eng::Debug;
using eng::LogCapture;
using eng::LogLevel;

// Counts the calls of its hooks, so the tests can show that initialisation ran once and not again
// on later reads of script().
class ProbeManager : public ManagerInstance<ProbeManager> {
  ENG_TYPE(ProbeManager, ManagerInstance<ProbeManager>)
  int inits = 0;
  int testModes = 0;
  void InitManager() override {
    ++inits;
    // The base does the real initialisation, including the call of TestMode(), so an override that
    // leaves this out would skip that work.
    ManagerInstance<ProbeManager>::InitManager();
  }
  void TestMode() override { ++testModes; }
};

namespace Tarnwick::Test {
// Sits in a namespace to show that messages name the type with the dotted prefix given to
// ENG_TYPE_NS, as in "Tarnwick.Test.NamedManager".
class NamedManager : public ManagerInstance<NamedManager> {
  ENG_TYPE_NS(NamedManager, ManagerInstance<NamedManager>, "Tarnwick.Test")
};
}  // namespace Tarnwick::Test

// A platform system that is a plain manager: the native manager initialises it.
class ProbeSystem : public Manager {
  ENG_TYPE(ProbeSystem, Manager)
};
// Declared ahead because its own base takes it as a template argument. The alias keeps the comma
// between the two arguments away from ENG_TYPE, where the preprocessor would split the base name
// at it.
class ProbeNativeManager;
using ProbeNativeBase = ManagerNativeInstance<ProbeNativeManager, ProbeSystem>;
class ProbeNativeManager : public ProbeNativeBase {
  ENG_TYPE(ProbeNativeManager, ProbeNativeBase)
};

namespace {

// Members are destroyed in reverse order, so the log capture ends first and the engine goes while
// the fake resources still exist.
struct ManagerTest : ::testing::Test {
  test::FakeResources resources;
  eng::Engine engine;
  LogCapture log;
};

TEST_F(ManagerTest, FirstReadWithoutTemplateCreatesNamedObjectInitialisedOnceAndKeptAcrossLoads) {
  ProbeManager* m = ProbeManager::script();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject().name, "ProbeManager");
  EXPECT_EQ(m->gameObject().GetComponents<ProbeManager>().size(), 1u);
  EXPECT_EQ(m->inits, 1);
  EXPECT_EQ(ProbeManager::script(), m);
  EXPECT_EQ(m->inits, 1);
  EXPECT_EQ(eng::FindObjectsOfType<ProbeManager>().size(), 1u);
  // The manager was moved to the engine's kept scene, which is what carries it across scene loads.
  EXPECT_EQ(m->gameObject().scene(), engine.keptScene());
  EXPECT_TRUE(ProbeManager::HasInstance());
  // The save prefix is the class name in lower case with an underscore added.
  EXPECT_EQ(m->GetSavePrefix(), "probemanager_");
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(ManagerTest, TemplateNamedAfterClassIsCopiedRenamedAndInitialisedOnce) {
  eng::GameObject& templ = resources.AddTemplate("ProbeManager");
  // Logging::None differs from the default, which writes to the debug log, so finding it on the
  // manager proves that the template's values were copied.
  templ.AddComponent<ProbeManager>()->logging = Manager::Logging::None;
  ProbeManager* m = ProbeManager::script();
  ASSERT_NE(m, nullptr);
  // The copy is renamed after the class; without that it would keep the "(Clone)" ending that the
  // native system shows further down.
  EXPECT_EQ(m->gameObject().name, "ProbeManager");
  EXPECT_EQ(m->logging, Manager::Logging::None);
  EXPECT_EQ(m->inits, 1);
  EXPECT_EQ(eng::FindObjectsOfType<ProbeManager>().size(), 1u);
}

TEST_F(ManagerTest, TemplateWithoutTheComponentGetsOneAndAWarning) {
  resources.AddTemplate("ProbeManager");
  ProbeManager* m = ProbeManager::script();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject().name, "ProbeManager");
  EXPECT_EQ(m->inits, 1);
  // A template without its component is a setup mistake that the manager survives: it adds the
  // component, initialises it once and warns once.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.ContainsPart("ProbeManager"));
}

TEST_F(ManagerTest, TwoInstancesAtFirstReadWarnAndKeepTheFirst) {
  // Both children become active together: the first creation hook's read finds two instances.
  eng::GameObject* parent = engine.CreateObject("parent");
  // Under an inactive parent the creation hooks wait. With an active one, "first" would already be
  // the instance when "second" arrived, and the copy would vanish without a warning, as in the
  // next test.
  parent->SetActive(false);
  for (const char* name : {"first", "second"}) {
    eng::GameObject* child = engine.CreateObject(name);
    child->transform().SetParent(&parent->transform());
    child->AddComponent<Tarnwick::Test::NamedManager>();
  }
  parent->SetActive(true);
  EXPECT_TRUE(log.Contains(
      "There is more than one instance of Singleton of type \"Tarnwick.Test.NamedManager\". Keeping the first. "
      "Destroying the others."));
  auto* m = Tarnwick::Test::NamedManager::script();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject().name, "first");
  EXPECT_EQ(eng::FindObjectsOfType<Tarnwick::Test::NamedManager>().size(), 1u);
  // The whole surplus object is destroyed, not just its manager component.
  EXPECT_EQ(eng::GameObject::Find("second"), nullptr);
}

// Here the instance is already known when the copy appears, so the copy's own creation hook
// removes its object during AddComponent, and no warning is logged.
TEST_F(ManagerTest, LaterCopyIsDestroyedSilentlyByItsCreationHook) {
  ProbeManager* m = ProbeManager::script();
  eng::GameObject* copy = engine.CreateObject("copy");
  copy->AddComponent<ProbeManager>();
  EXPECT_EQ(eng::GameObject::Find("copy"), nullptr);
  EXPECT_EQ(ProbeManager::script(), m);
  EXPECT_EQ(eng::FindObjectsOfType<ProbeManager>().size(), 1u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(ManagerTest, AfterQuitScriptIsNullWithTheInformationLine) {
  Tarnwick::Test::NamedManager::script();
  engine.Shutdown();
  EXPECT_FALSE(Tarnwick::Test::NamedManager::HasInstance());
  // Cleared so that the line checked below can only come from the script() call after the
  // shutdown.
  log.Clear();
  EXPECT_EQ(Tarnwick::Test::NamedManager::script(), nullptr);
  EXPECT_TRUE(log.Contains(
      "Tarnwick.Test.NamedManager is already destroyed. Returning null. Please check HasInstance() first before "
      "accessing instance in destructor."));
}

TEST_F(ManagerTest, ManagerWithoutKeepingDiesWithItsSceneAndIsMadeAgain) {
  eng::SceneManager::RegisterScene("empty", [](eng::Scene&) {});
  eng::SceneManager::RegisterScene("with-manager", [](eng::Scene& s) {
    auto* go = s.CreateObject("scene manager");
    // The object stays inactive until dontDestroy is false. On an active object the creation hook
    // would run inside AddComponent and still see the field's default.
    go->SetActive(false);
    go->AddComponent<ProbeManager>()->dontDestroy = false;
    go->SetActive(true);
  });
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("with-manager"));
  ProbeManager* first = ProbeManager::script();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name, "scene manager");
  // The raw pointer would dangle after the next load; the Ref turns false when its target is
  // destroyed, so it can be tested safely.
  eng::Ref<ProbeManager> firstRef(first);
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("empty"));
  EXPECT_FALSE(firstRef);
  EXPECT_FALSE(ProbeManager::HasInstance());
  ProbeManager* second = ProbeManager::script();
  ASSERT_NE(second, nullptr);
  // The replacement is made on demand by script() and carries the class name, which tells it apart
  // from the scene's own manager.
  EXPECT_EQ(second->gameObject().name, "ProbeManager");
}

TEST_F(ManagerTest, LogGoesWhereLoggingSaysAndErrorsAlwaysReachTheDebugLog) {
  ProbeManager* m = ProbeManager::script();
  std::vector<std::pair<std::string, Manager::LOG_TYPE>> heard;
  // OnVerbose hears each message whatever the logging setting is, and gets the bare text without
  // the "[ProbeManager]" prefix.
  m->OnVerbose.Add([&](std::string text, Manager::LOG_TYPE type) { heard.emplace_back(text, type); });

  m->Log("hello");
  EXPECT_TRUE(log.Contains("[ProbeManager] hello"));
  // Without this the first message would still be in the log, and the check for an empty log
  // further down would fail. That check also shows that an on-screen message stays out of the
  // debug log.
  log.Clear();
  m->logging = Manager::Logging::OnScreen;
  m->Log("on screen");
  EXPECT_EQ(m->OnScreenLog(), "[ProbeManager] on screen\n");
  m->logging = Manager::Logging::None;
  m->Log("silent");
  m->LogWarning("careful");
  EXPECT_TRUE(log.lines().empty());

  m->LogError("broken");
  // The banner contains line breaks but is logged in one call, so it counts as a single entry. It
  // is written although logging is still None, which silenced the warning just before.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  EXPECT_EQ(log.lines()[0].text,
            "\n\n********************* Manager error *********************\n[ProbeManager]\nbroken\n"
            "*********************************************************\n");
  using T = Manager::LOG_TYPE;
  std::vector<std::pair<std::string, T>> expected{
      {"hello", T::INFO}, {"on screen", T::INFO}, {"silent", T::INFO}, {"careful", T::WARNING}, {"broken", T::ERROR}};
  EXPECT_EQ(heard, expected);
}

TEST_F(ManagerTest, TestModeRunsDuringInitialisation) {
  // The flag has to be on the template, because initialisation is over by the time script()
  // returns and setting it then would be too late.
  resources.AddTemplate("ProbeManager").AddComponent<ProbeManager>()->testMode = true;
  ProbeManager* m = ProbeManager::script();
  EXPECT_EQ(m->testModes, 1);
  EXPECT_TRUE(log.Contains("***********testMode "));
}

TEST_F(ManagerTest, NativeManagerCreatesTheSystemOfTheActiveSettings) {
  auto& android = resources.AddAsset<TarnwickSettings>("android");
  auto& ios = resources.AddAsset<TarnwickSettings>("ios");
  // Only the Android settings are filled in, which makes them the active ones for this test.
  resources.AddTemplate("SettingsManager").AddComponent<SettingsManager>()->android_settings = &android;
  eng::GameObject& iosSystem = resources.AddTemplate("IosSystem");
  iosSystem.AddComponent<ProbeSystem>();
  eng::GameObject& androidSystem = resources.AddTemplate("AndroidSystem");
  androidSystem.AddComponent<ProbeSystem>();
  auto& native = resources.AddTemplate("ProbeNativeManager");
  auto* nm = native.AddComponent<ProbeNativeManager>();
  // The entry for the other platform comes first, so the test fails if the manager takes the first
  // system instead of matching the settings asset.
  nm->_systems = {SystemReference{&ios, eng::Ref<eng::GameObject>(&iosSystem)},
                  SystemReference{&android, eng::Ref<eng::GameObject>(&androidSystem)}};

  ProbeSystem* system = ProbeNativeManager::native();
  ASSERT_NE(system, nullptr);
  // Unlike a manager, a system made from a template keeps the "(Clone)" ending. It becomes a child
  // of the native manager, so it lives as long as that object does.
  EXPECT_EQ(system->gameObject().name, "AndroidSystem(Clone)");
  EXPECT_EQ(system->transform().parent(), &ProbeNativeManager::script()->transform());
  EXPECT_TRUE(system->IsManagerInitialized());
  EXPECT_TRUE(ProbeNativeManager::IsInstantiated());
  EXPECT_TRUE(ProbeNativeManager::script()->IsManagerInitialized());
  EXPECT_TRUE(log.Contains("create systemAndroidSystem"));
}

TEST_F(ManagerTest, NativeManagerWithoutMatchingSystemReportsAndHasNone) {
  auto& android = resources.AddAsset<TarnwickSettings>("android");
  resources.AddTemplate("SettingsManager").AddComponent<SettingsManager>()->android_settings = &android;
  // No template for the native manager exists here, so it is created bare with an empty system
  // list. It reports one error naming the active settings and still finishes its own
  // initialisation, so callers of native() must expect null.
  EXPECT_EQ(ProbeNativeManager::native(), nullptr);
  EXPECT_TRUE(log.ContainsPart("No system found for \u2014 android"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  ASSERT_NE(ProbeNativeManager::script(), nullptr);
  EXPECT_TRUE(ProbeNativeManager::script()->IsManagerInitialized());
}

// ---- scene singletons and cached references ----

class Marker : public eng::Component {
  ENG_TYPE(Marker, eng::Component)
};
class SceneService : public StaticInstance<SceneService> {
  ENG_TYPE(SceneService, StaticInstance<SceneService>)
};
class OnlyOne : public UniqueType<OnlyOne> {
  ENG_TYPE(OnlyOne, UniqueType<OnlyOne>)
};

TEST_F(ManagerTest, StaticInstanceIsTheLastCreatedAndEmptyOnceDestroyed) {
  // Null before anything exists: unlike a manager, this kind of singleton is not created on
  // demand.
  EXPECT_EQ(SceneService::script(), nullptr);
  auto* a = engine.CreateObject("a")->AddComponent<SceneService>();
  EXPECT_EQ(SceneService::script(), a);
  auto* b = engine.CreateObject("b")->AddComponent<SceneService>();
  EXPECT_EQ(SceneService::script(), b);
  eng::DestroyImmediate(&b->gameObject());
  // Object a is still alive, but the slot was overwritten by b and does not fall back to the
  // earlier instance.
  EXPECT_EQ(SceneService::script(), nullptr);
}

TEST_F(ManagerTest, TypeReferenceRefillsAfterItsObjectDied) {
  TypeReference<Marker> ref;
  // A search that finds nothing is not remembered as the answer; the read after the objects exist
  // searches again.
  EXPECT_EQ(ref.Reference(), nullptr);
  auto* first = engine.CreateObject("first")->AddComponent<Marker>();
  auto* second = engine.CreateObject("second")->AddComponent<Marker>();
  EXPECT_EQ(ref.Reference(), first);
  // A fresh reference does its own search and also lands on the first object, so the match is not
  // a leftover of the cache in ref.
  EXPECT_EQ(TypeReference<Marker>().Reference(), first);
  eng::DestroyImmediate(&first->gameObject());
  EXPECT_EQ(ref.Reference(), second);
  eng::DestroyImmediate(&second->gameObject());
  EXPECT_EQ(ref.Reference(), nullptr);
}

// The reverse of the managers' rule: the newest instance stays and the older one is destroyed
// while the new component is being added.
TEST_F(ManagerTest, UniqueTypeDestroysEveryOlderInstance) {
  engine.CreateObject("old1")->AddComponent<OnlyOne>();
  auto* newest = engine.CreateObject("old2")->AddComponent<OnlyOne>();
  EXPECT_EQ(eng::GameObject::Find("old1"), nullptr);
  auto found = eng::FindObjectsOfType<OnlyOne>();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], newest);
}

TEST_F(ManagerTest, NameReferenceSlotIsSharedByTheWholeClass) {
  engine.CreateObject("alpha");
  engine.CreateObject("beta");
  NameReference a{"alpha"}, b{"beta"}, missing{"nobody"};
  // Read first on purpose: a failed search leaves the shared slot empty, so the next reference can
  // still fill it.
  EXPECT_EQ(missing.Reference(), nullptr);
  EXPECT_EQ(a.Reference()->name, "alpha");
  EXPECT_EQ(b.Reference()->name, "alpha");  // the shared slot answers
  // Once the object in the slot is dead, the next read searches by the name of whichever reference
  // asks, here "beta".
  eng::DestroyImmediate(eng::GameObject::Find("alpha"));
  EXPECT_EQ(b.Reference()->name, "beta");
}

TEST_F(ManagerTest, DontDestroyKeepsItsObjectAcrossLoads) {
  eng::SceneManager::RegisterScene("empty", [](eng::Scene&) {});
  auto* kept = engine.CreateObject("kept");
  kept->AddComponent<DontDestroy>();
  // The control object: its absence after the load shows that the scene really was cleared and
  // that the component saved the other one.
  engine.CreateObject("dropped");
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("empty"));
  EXPECT_NE(eng::GameObject::Find("kept"), nullptr);
  EXPECT_EQ(eng::GameObject::Find("dropped"), nullptr);
}

TEST_F(ManagerTest, GarbageCollectionRunsEveryThirtiethFrame) {
  auto* gc = engine.CreateObject("gc")->AddComponent<GarbageCollection>();
  engine.RunFrames(95);
  // The 95 frames are numbered 0 to 94, so the next collection, on frame 120, is out of reach.
  EXPECT_EQ(gc->Collections(), 4);  // frames 0, 30, 60 and 90
}

}  // namespace

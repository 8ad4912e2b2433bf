#pragma once
// The engine: owns the scenes, the clocks, the component registry and the frame. Exactly one engine
// is current at a time (the program's, or a test's); the static facades (Time, SceneManager, the
// free functions below) act on it.
//
// The frame, in this order (Engine::Frame):
//   1. input                         (systems' OnInput)
//   2. fixed steps, as many as the accumulated scaled time asks; each: starts of new components,
//      physics-step hooks, the physics step with its contact dispatch (systems' OnPhysicsStep),
//      routines waiting for the physics step
//   3. starts of new components      (before their first update, never inside a loop of updates)
//   4. per-frame hooks
//   5. routines, then delayed calls
//   6. tweens and animation          (systems' OnAnimate; key-frame events fire here)
//   7. after-frame hooks
//   8. drawing                       (systems' OnDraw)
//   9. end-of-frame routines
//  10. destroys, then scene loads    (systems' OnEndFrame last)
//
// Every step walks the system list the same way (Engine::ForEachSystem): a system added during a
// step (a key-frame event that makes the first body of a run adopts the physics world) takes part
// from the next step on; a system removed during a step is not called again, even in that step.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TimeState.h"

namespace eng {

class RoutineScheduler;

// A part of the engine that takes part in the frame (physics, animation, drawing, input, audio).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput() {}
  virtual void OnPhysicsStep(float /*dt*/) {}
  virtual void OnAnimate() {}
  virtual void OnDraw() {}
  virtual void OnEndFrame() {}
  virtual void OnLayerChanged(GameObject& /*object*/) {}
};

struct EngineOptions {
  bool virtualClock = true;         // headless runs and tests
  double frameLength = 1.0 / 60.0;  // the virtual clock's frame
  uint32_t seed = 0;                // the global random source
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  // Runs one frame (see the order above). With the virtual clock, the clock advances first.
  void Frame();
  void RunFrames(int frames);
  // Runs frames until the scaled game time has advanced by `seconds`.
  void RunSeconds(float seconds);
  // Quit hooks of every live component, then teardown of every scene. Runs once.
  void Shutdown();
  bool isShutDown() const { return _shutDown; }

  VirtualClock* virtualClock() { return _virtualClock.get(); }
  void SetClock(Clock* clock);

  // Safe at any time, also from inside a system's hook (see ForEachSystem).
  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);
  // Registers `system` and keeps it until the engine is destroyed: it outlives Shutdown's teardown,
  // so components may still reach it from their disable and destruction hooks.
  template <class T>
  T& AdoptSystem(std::unique_ptr<T> system);
  // The first registered system of type T, or nullptr. The answer is remembered per type until the
  // systems change, so lookups on hot paths (every physics query) cost no walk.
  template <class T>
  T* FindSystem() const;
  // The engine's own instance of system T: made and adopted on the first call.
  template <class T>
  T& OwnedSystem();

  // ---- objects ----
  // An active empty object at the root of the active scene (or of `scene`).
  GameObject* CreateObject(const std::string& name, Scene* scene = nullptr);
  // An object outside every scene: content templates. It gets no hooks until instantiated.
  static std::unique_ptr<GameObject> CreateDetached(const std::string& name);
  // Copies `original` (a template or a live object) with its children and components; references
  // inside the copied tree point into the copy, others stay. The copy is named original's name +
  // "(Clone)" and enters the active scene (or the parent's). Creation hooks of the copy's active
  // components run inside the call.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                          bool worldPositionStays = false);
  GameObject* Instantiate(const GameObject& original, Vec3 position, float rotation,
                          Transform* parent = nullptr);
  // Deferred to the end of the frame (or after `delay` scaled seconds). Objects and components.
  void Destroy(Object* object, float delay = 0);
  // Runs the hooks now; handles test empty at once. Memory is kept to the end of the frame, so a
  // hook that destroys its own component may still return normally.
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(GameObject* object);

  // Live components in registration (creation) order, oldest first.
  const std::vector<Component*>& registeredComponents() const { return _components; }
  // Called by Component's own per-frame hook, which only a type without its own reaches: `c` and,
  // from now on, every component of its type are left out of the walk of `hook`.
  void SkipFrameHook(Component& c, FrameHook hook);
  // The components walked for `hook` (registration order; null slots until the end-of-frame sweep).
  const std::vector<Component*>& frameHookWalk(FrameHook hook) const {
    return _hookWalks[static_cast<size_t>(hook)];
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;

  // ---- scenes (SceneManager forwards here) ----
  std::vector<Scene*> loadedScenes() const;  // the kept-across-loads scene last
  Scene* activeScene() const { return _activeScene; }
  Scene* keptScene() const { return _keptScene.get(); }

  RoutineScheduler& routines() { return *_routines; }

  // Refuses (with a logged error) a name that no scene has. op may be null.
  bool QueueSceneLoad(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op);
  void QueueSceneUnload(const std::string& name);
  bool LoadSceneNow(const std::string& name, LoadSceneMode mode);
  void ChangeActiveScene(Scene* scene);

  // ---- internal, used by GameObject and Component ----
  void OnComponentAttached(Component& c);
  void SyncActivation(GameObject& root);
  void SyncComponent(Component& c);
  void NotifyLayerChanged(GameObject& object);
  uint64_t AddInvoke(Component& c, const std::string& method, float delay, float rate);
  void CancelInvokes(const Component& c, const std::string* method);
  bool HasInvoke(const Component& c, const std::string* method) const;

 private:
  friend class SceneManager;
  struct Impl;
  struct TimedDestroy {
    std::shared_ptr<ObjectLife> life;
    Object* object;
    double due;
  };
  struct Invocation {
    Ref<Component> owner;
    std::string method;
    double due;
    float rate;  // <= 0: once
    uint64_t id;
    bool cancelled = false;
  };

  // Calls `hook` on every system registered when the walk begins and still registered when its
  // turn comes, in registration order. The walk goes by index over the live list: systems added
  // meanwhile are appended after its end, systems removed meanwhile leave an empty slot, closed up
  // when the outermost walk ends.
  template <class Hook>
  void ForEachSystem(Hook hook);
  void RunStarts();
  void RunFixedStep();
  void RunInvokes();
  void SweepDestroyed();
  void ProcessSceneLoads();
  void FreeGraveyard();

  void EnterScene(GameObject& root);
  void RegisterTree(GameObject& go);
  void DestroyTree(GameObject& go, bool runHooks);
  void MarkDestroying(GameObject& go);
  void CompactRegistry();
  Scene& SceneForNewObjects();
  void DestroyComponentNow(Component& c, bool runHooks);
  void Unregister(Component& c);
  void UnloadScene(Scene& scene);
  GameObject* CloneTree(const GameObject& original, Transform* parent, bool keepWorld, const Vec3* pos,
                        const float* rot);

  EngineOptions _options;
  TimeState _time;
  double _lastNow = 0;
  std::unique_ptr<VirtualClock> _virtualClock;
  std::unique_ptr<RealClock> _realClock;
  Clock* _clock = nullptr;
  std::vector<EngineSystem*> _systems;  // null: removed during a walk, closed up after it
  int _systemWalks = 0;                  // walks of _systems in progress (hooks may nest them)
  // Changes whenever the systems do; unique across engines, so a remembered lookup never outlives
  // the engine or the systems it was made for.
  uint64_t _systemsGeneration = NextSystemsGeneration();
  static uint64_t NextSystemsGeneration();
  std::vector<std::unique_ptr<EngineSystem>> _ownedSystems;  // destroyed last, newest first

  std::vector<std::unique_ptr<Scene>> _scenes;  // loaded, in load order
  std::unique_ptr<Scene> _keptScene;            // objects kept across loads
  Scene* _activeScene = nullptr;

  std::vector<Component*> _components;  // registry; null slots are compacted at the sweep
  size_t _nullSlots = 0;
  // Per frame hook, the registered components whose type may override it, in registry order.
  std::vector<Component*> _hookWalks[FRAME_HOOKS];
  size_t _hookNullSlots = 0;
  // Per component type, the bits (1 << FrameHook) of the hooks it was found not to override.
  std::unordered_map<std::type_index, uint8_t> _typesWithoutHook;
  void Register(Component& c);
  void WalkFrameHook(FrameHook hook);
  std::vector<Ref<Component>> _pendingStarts;
  std::vector<Ref<GameObject>> _destroyQueue;
  std::vector<Ref<Component>> _componentDestroyQueue;
  std::vector<TimedDestroy> _timedDestroys;
  std::vector<std::unique_ptr<Object>> _graveyard;
  std::vector<Invocation> _invokes;
  uint64_t _nextInvokeId = 0;
  std::unique_ptr<RoutineScheduler> _routines;

  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    uint64_t notBeforeFrame;
  };
  std::vector<PendingLoad> _pendingLoads;
  std::vector<std::string> _pendingUnloads;
  std::vector<std::string> _loadHistory;

  bool _inFrame = false;
  bool _shutDown = false;
  Engine* _previous = nullptr;
};

template <class T>
T& Engine::AdoptSystem(std::unique_ptr<T> system) {
  T& raw = *system;
  AddSystem(&raw);
  _ownedSystems.push_back(std::move(system));
  return raw;
}
template <class T>
T* Engine::FindSystem() const {
  struct Lookup {
    const Engine* engine = nullptr;
    uint64_t generation = 0;
    T* system = nullptr;
  };
  thread_local Lookup last;
  if (last.engine == this && last.generation == _systemsGeneration) return last.system;
  T* found = nullptr;
  for (EngineSystem* s : _systems)
    if ((found = s ? dynamic_cast<T*>(s) : nullptr)) break;
  last = {this, _systemsGeneration, found};
  return found;
}
template <class T>
T& Engine::OwnedSystem() {
  for (auto& s : _ownedSystems)
    if (auto* t = dynamic_cast<T*>(s.get())) return *t;
  return AdoptSystem(std::make_unique<T>());
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (Component* c : _components) {
    if (!c || !c->isAlive()) continue;
    if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}
template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  for (Component* c : _components) {
    if (!c || !c->isAlive()) continue;
    if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

// ---- the facade game code calls ----
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
  return Engine::Current().Instantiate(original, parent, worldPositionStays);
}
inline GameObject* Instantiate(const GameObject& original, Vec3 position, float rotation,
                               Transform* parent = nullptr) {
  return Engine::Current().Instantiate(original, position, rotation, parent);
}
inline void Destroy(Object* object, float delay = 0) {
  Engine::Current().Destroy(object, delay);
}
inline void DestroyImmediate(Object* object) {
  Engine::Current().DestroyImmediate(object);
}
inline void DontDestroyOnLoad(GameObject* object) {
  Engine::Current().DontDestroyOnLoad(object);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace eng

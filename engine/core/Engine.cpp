/*
 * Runs the program frame by frame: Frame advances time, then calls systems, component hooks,
 * routines and delayed calls in a fixed order, and leaves queued destroys and scene loads to the
 * end. Components come in through Register, which lists them for queries and per-frame walks, and
 * SyncComponent then brings their create, enable and start state in line with their object.
 * Leaving a list blanks a slot instead of shifting it, so loops by index survive hooks that
 * destroy things; CompactRegistry closes the gaps at the end of the frame. Dead objects wait in a
 * graveyard, so raw pointers held by a running loop still point at valid memory. Scenes and clones
 * are built whole without hooks and then enter through EnterScene.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <unordered_map>
#include <variant>

#include "engine/core/Asset.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"

namespace eng {

bool BuildSceneByName(const std::string& name, Scene& scene);  // Scene.cpp

namespace {
// Returned by reference so that the constructor and destructor can replace it; engines nest, each
// restoring the one before it.
Engine*& CurrentEngine() {
  static Engine* current = nullptr;
  return current;
}

// ---- copying authored fields: the source is written to a tape, the copy reads it back ----------
using TapeValue = std::variant<bool, int, float, std::string, Vec2, Vec3, Color, Rect, Object*, size_t>;

// The tape holds no field names: position and type are all that tie a value to its field, so the
// reader must visit the same fields in the same order. A list puts its size first: the ints 7 and
// 8 are taped as 2, 7, 8.
class TapeWriter final : public FieldVisitor {
 public:
  explicit TapeWriter(std::vector<TapeValue>& tape) : _t(tape) {}
  void Bool(const char*, bool& v) override { _t.emplace_back(v); }
  void Int(const char*, int& v) override { _t.emplace_back(v); }
  void Float(const char*, float& v) override { _t.emplace_back(v); }
  void String(const char*, std::string& v) override { _t.emplace_back(v); }
  void Vector2(const char*, Vec2& v) override { _t.emplace_back(v); }
  void Vector3(const char*, Vec3& v) override { _t.emplace_back(v); }
  void Colour(const char*, Color& v) override { _t.emplace_back(v); }
  void RectValue(const char*, Rect& v) override { _t.emplace_back(v); }
  void Enum(const char*, EnumAccess& v) override { _t.emplace_back(v.Get()); }
  void Reference(const char*, RefAccess& v) override { _t.emplace_back(v.Get()); }
  void List(const char*, ListAccess& v) override {
    _t.emplace_back(v.size());
    for (size_t i = 0; i < v.size(); ++i) v.VisitElement(i, *this);
  }
  void Record(const char*, RecordAccess& v) override { v.VisitFields(*this); }

 private:
  std::vector<TapeValue>& _t;
};

// Holds references to the tape and the map, so both must outlive it. The position only moves
// forward, so one reader serves one pass over one tape.
class TapeReader final : public FieldVisitor {
 public:
  TapeReader(const std::vector<TapeValue>& tape, const std::unordered_map<const Object*, Object*>& remap)
      : _t(tape), _remap(remap) {}
  void Bool(const char*, bool& v) override { v = Next<bool>(); }
  void Int(const char*, int& v) override { v = Next<int>(); }
  void Float(const char*, float& v) override { v = Next<float>(); }
  void String(const char*, std::string& v) override { v = Next<std::string>(); }
  void Vector2(const char*, Vec2& v) override { v = Next<Vec2>(); }
  void Vector3(const char*, Vec3& v) override { v = Next<Vec3>(); }
  void Colour(const char*, Color& v) override { v = Next<Color>(); }
  void RectValue(const char*, Rect& v) override { v = Next<Rect>(); }
  void Enum(const char*, EnumAccess& v) override { v.Set(Next<int>()); }
  void Reference(const char*, RefAccess& v) override {
    Object* o = Next<Object*>();
    // A reference into the copied tree is turned to the matching copy, while one to anything
    // outside it is kept. Cloning A with child B, a field that pointed at B points at B's copy,
    // but a field that pointed at an unrelated C still points at C.
    if (auto it = _remap.find(o); it != _remap.end()) o = it->second;
    v.Set(o);
  }
  void List(const char*, ListAccess& v) override {
    size_t n = Next<size_t>();
    // The elements must exist before VisitElement can fill them in, so the list takes its final
    // size first.
    v.Resize(n);
    for (size_t i = 0; i < n; ++i) v.VisitElement(i, *this);
  }
  void Record(const char*, RecordAccess& v) override { v.VisitFields(*this); }

 private:
  template <class T>
  T Next() {
    // In a build without asserts, a value of the wrong type still stops here, because std::get
    // throws on a mismatch.
    assert(_i < _t.size() && std::holds_alternative<T>(_t[_i]) &&
           "field tape out of step: Fields() must not branch");
    return std::get<T>(_t[_i++]);
  }
  const std::vector<TapeValue>& _t;
  const std::unordered_map<const Object*, Object*>& _remap;
  size_t _i = 0;
};

std::unique_ptr<GameObject> CopyStructure(const GameObject& src,
                                          std::unordered_map<const Object*, Object*>& map,
                                          std::vector<std::pair<Component*, Component*>>& pairs);
}  // namespace

// Builds the copy's objects and components (no hooks: the copy is not in a scene yet).
namespace {
// Recurses through the children, recording each source and its copy in map, and each component
// pair in pairs. Field values are not copied here, because a field may refer to an object further
// along that has no copy yet; CloneTree does that afterwards.
std::unique_ptr<GameObject> CopyStructure(const GameObject& src,
                                          std::unordered_map<const Object*, Object*>& map,
                                          std::vector<std::pair<Component*, Component*>>& pairs) {
  auto copy = Engine::CreateDetached(src.name);
  GameObject* go = copy.get();
  map[&src] = go;
  go->tag = src.tag;
  go->SetLayer(src.layer());
  go->SetActive(src.activeSelf());
  Transform& t = go->transform();
  t.SetLocalPosition(src.transform().localPosition());
  t.SetLocalRotation(src.transform().localRotation());
  t.SetLocalScale(src.transform().localScale());
  for (auto& c : src.components()) {
    if (!c->isAlive()) continue;
    const TypeInfo& type = c->GetType();
    if (!type.factory) {
      Debug::LogError("Instantiate: " + type.fullName + " on " + src.name + " cannot be copied (no factory)");
      continue;
    }
    auto made = type.factory();
    // The factory's result changes hands here: release gives up the pointer and the new unique_ptr
    // passes it on to the object. The cast relies on a component type's factory making a
    // Component.
    Component* nc = go->AttachComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    map[c.get()] = nc;
    pairs.emplace_back(c.get(), nc);
  }
  for (Transform* child : src.transform().children()) {
    if (!child->gameObject().isAlive()) continue;
    go->AdoptDetachedChild(CopyStructure(child->gameObject(), map, pairs));
  }
  return copy;
}
}  // namespace

// Makes itself current before building its parts and remembers the engine it replaces. Both clocks
// are made whichever one is chosen, since SetClock can fall back on the virtual one later.
Engine::Engine(EngineOptions options) : _options(options) {
  _previous = CurrentEngine();
  CurrentEngine() = this;
  TimeState::Current() = &_time;
  _virtualClock = std::make_unique<VirtualClock>(options.frameLength);
  _realClock = std::make_unique<RealClock>();
  _clock = options.virtualClock ? static_cast<Clock*>(_virtualClock.get()) : _realClock.get();
  // Read from the chosen clock, so the first frame's delta counts from here and not from the
  // clock's own zero.
  _lastNow = _clock->now();
  _routines = std::make_unique<RoutineScheduler>(_time);
  _keptScene = std::make_unique<Scene>("DontDestroyOnLoad");
  // Set by hand, because this scene does not pass through LoadSceneNow. It is also kept out of
  // _scenes, which is why a single-mode load leaves its objects alone.
  _keptScene->_loaded = true;
  Random::InitState(options.seed);
}

// Shutdown comes first, so that destroy hooks still find this engine current and its systems
// registered.
Engine::~Engine() {
  Shutdown();
  while (!_ownedSystems.empty()) {
    // Taken off the walk list before it is freed, so the list does not hold a pointer to a deleted
    // system. Owned systems go in reverse order, last one first.
    RemoveSystem(_ownedSystems.back().get());
    _ownedSystems.pop_back();
  }
  CurrentEngine() = _previous;
  TimeState::Current() = _previous ? &_previous->_time : nullptr;
}

Engine& Engine::Current() {
  Engine* e = CurrentEngine();
  assert(e && "no engine is running: create an eng::Engine first");
  return *e;
}
Engine* Engine::TryCurrent() {
  return CurrentEngine();
}

// Null selects the virtual clock, even in an engine that started on the real one. The last reading
// is taken anew because two clocks need not share a zero, and the difference would otherwise show
// up as one frame's delta.
void Engine::SetClock(Clock* clock) {
  _clock = clock ? clock : _virtualClock.get();
  _lastNow = _clock->now();
}

// One counter serves all engines, so a generation number from one engine cannot equal one from
// another. Relaxed order is enough because the numbers need only be distinct.
uint64_t Engine::NextSystemsGeneration() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// Null is ignored and a system already present is not added twice, though the generation changes
// even then.
void Engine::AddSystem(EngineSystem* system) {
  if (!system) return;
  if (std::find(_systems.begin(), _systems.end(), system) == _systems.end()) _systems.push_back(system);
  _systemsGeneration = NextSystemsGeneration();
}
void Engine::RemoveSystem(EngineSystem* system) {
  if (!system) return;
  _systemsGeneration = NextSystemsGeneration();
  // During a walk the slot is blanked, not erased. With A, B, C and A removing itself, erasing
  // would move B into slot 0 and the walk would go on at slot 1, skipping B.
  if (_systemWalks > 0)
    std::replace(_systems.begin(), _systems.end(), system, static_cast<EngineSystem*>(nullptr));
  else
    _systems.erase(std::remove(_systems.begin(), _systems.end(), system), _systems.end());
}

template <class Hook>
void Engine::ForEachSystem(Hook hook) {
  // Counts nested walks, since a hook may itself cause one, for example through
  // NotifyLayerChanged. The blanked slots go when the outermost walk ends; before that an outer
  // loop still depends on the indexes. A system added during a walk is first called in the next
  // one.
  ++_systemWalks;
  // By index, re-reading the slot: a hook may add (and so reallocate) or remove systems.
  for (size_t i = 0, n = _systems.size(); i < n; ++i)
    if (EngineSystem* s = _systems[i]) hook(*s);
  if (--_systemWalks == 0)
    _systems.erase(std::remove(_systems.begin(), _systems.end(), nullptr), _systems.end());
}

// ---- the frame ---------------------------------------------------------------------------------
void Engine::Frame() {
  if (_shutDown) return;
  _inFrame = true;
  // Only the virtual clock is moved by the engine; any other clock is just read.
  if (_clock == _virtualClock.get()) _virtualClock->Advance();
  double now = _clock->now();
  // A clock that steps back gives a delta of zero, so time does not run backwards.
  double raw = std::max(0.0, now - _lastNow);
  _lastNow = now;
  _time.unscaledDeltaTime = static_cast<float>(raw);
  _time.unscaledTime += raw;
  // The cap applies before the scale, and only to scaled time. With raw 0.5, a maximum of 0.1 and
  // a scale of 2, deltaTime is 0.2 while unscaledDeltaTime stays 0.5.
  double scaled = std::min(raw, static_cast<double>(_time.maximumDeltaTime)) * _time.timeScale;
  _time.deltaTime = static_cast<float>(scaled);
  _time.time += scaled;
  _time.accumulator += scaled;

  // 1. input: touches and keys of this frame are known before any hook reads them.
  ForEachSystem([](EngineSystem& s) { s.OnInput(); });

  // 2. fixed steps: as many as the scaled time asks, before the frame's updates.
  const double step = _time.fixedDeltaTime;
  // What is left over carries to the next frame: 0.05 in the accumulator with a step of 0.02 runs
  // two steps and leaves about 0.01. The small tolerance keeps rounding from putting off a step
  // that is due. The step must be above zero, as it is what brings the loop to its end.
  while (_time.accumulator + 1e-9 >= step) {
    _time.accumulator -= step;
    _time.fixedTime += step;
    RunFixedStep();
  }

  // 3. starts: components created since the last start pass start before their first update.
  RunStarts();

  // 4. per-frame hooks. Components created during the loop are not visited (they start first).
  WalkFrameHook(FrameHook::Update);

  // 5. routines, then delayed calls.
  _routines->Resume(RoutinePhase::Frame);
  RunInvokes();

  // 6. tweens and animation: key-frame events see this frame's updates.
  ForEachSystem([](EngineSystem& s) { s.OnAnimate(); });

  // 7. after-frame hooks: cameras and followers see final positions.
  WalkFrameHook(FrameHook::AfterFrame);

  // 8. drawing.
  ForEachSystem([](EngineSystem& s) { s.OnDraw(); });

  // 9. end-of-frame routines: after drawing.
  _routines->Resume(RoutinePhase::EndOfFrame);

  // 10. destroys, then scene loads; nothing of this frame runs after them.
  SweepDestroyed();
  // Runs before frameCount goes up, since a load compares the frame it waits for with the current
  // count.
  ProcessSceneLoads();
  // Hooks run by the unloads and loads may have queued destroys of their own; they are carried out
  // in this same frame.
  SweepDestroyed();
  // Indexes may shift only here, after the frame's walks are over. The graveyard is freed for the
  // same reason at this point: no loop of the frame still holds raw pointers into it.
  CompactRegistry();
  FreeGraveyard();
  ForEachSystem([](EngineSystem& s) { s.OnEndFrame(); });
  ++_time.frameCount;
  _inFrame = false;
}

void Engine::RunFrames(int frames) {
  for (int i = 0; i < frames && !_shutDown; ++i) Frame();
}

// Measures scaled game time, so the number of frames depends on timeScale, and at a scale of zero
// only the guard ends the loop. The small margin stops a sum that rounds just short from costing
// an extra frame: one second counts as reached at 0.999999.
void Engine::RunSeconds(float seconds) {
  double end = _time.time + seconds - 1e-6;
  int guard = 0;
  while (_time.time < end && !_shutDown && ++guard < 10'000'000) Frame();
}

// The start pass comes first, so a component created in an earlier step of the same frame gets
// OnStart before its first OnPhysicsStep. Hooks run before the systems step, and physics-phase
// routines resume after both.
void Engine::RunFixedStep() {
  RunStarts();
  _time.inFixedStep = true;
  WalkFrameHook(FrameHook::PhysicsStep);
  const float dt = _time.fixedDeltaTime;
  ForEachSystem([dt](EngineSystem& s) { s.OnPhysicsStep(dt); });
  _routines->Resume(RoutinePhase::PhysicsStep);
  _time.inFixedStep = false;
}

// Components created during the walk are not visited (they start first).
void Engine::WalkFrameHook(FrameHook hook) {
  // Hooks may add components and so reallocate the list, which is why it is read by index and the
  // count is fixed up front. It cannot shrink during the walk: removals blank slots, and
  // compaction waits for the end of the frame.
  const std::vector<Component*>& walk = _hookWalks[static_cast<size_t>(hook)];
  for (size_t i = 0, n = walk.size(); i < n; ++i) {
    Component* c = walk[i];
    // A component enabled in mid-frame may already be listed without having started; it is passed
    // over until RunStarts has reached it.
    if (!c || !c->_started || !c->isActiveAndEnabled()) continue;
    switch (hook) {
      case FrameHook::Update: c->OnUpdate(); break;
      case FrameHook::AfterFrame: c->OnAfterFrame(); break;
      case FrameHook::PhysicsStep: c->OnPhysicsStep(); break;
    }
  }
}

// Records that the type lacks this hook, so later instances are not listed for it, and takes this
// instance off the walk. The bits are 1 for Update, 2 for AfterFrame and 4 for PhysicsStep: a type
// that overrides only OnUpdate ends up with 6. Instances already listed leave when their own turn
// comes.
void Engine::SkipFrameHook(Component& c, FrameHook hook) {
  const size_t h = static_cast<size_t>(hook);
  _typesWithoutHook[std::type_index(typeid(c))] |= static_cast<uint8_t>(1u << h);
  std::vector<Component*>& walk = _hookWalks[h];
  // NOT_WALKED is the largest size_t, so it fails the range test. The slot is blanked and not
  // erased because this may happen in the middle of the walk.
  if (c._hookIndex[h] < walk.size() && walk[c._hookIndex[h]] == &c) {
    walk[c._hookIndex[h]] = nullptr;
    ++_hookNullSlots;
  }
  c._hookIndex[h] = Component::NOT_WALKED;
}

void Engine::RunStarts() {
  while (!_pendingStarts.empty()) {
    // The queue is taken whole and cleared because OnStart may create components that queue
    // themselves. The outer loop then starts those too, so they are ready within the same pass.
    auto batch = std::move(_pendingStarts);
    _pendingStarts.clear();
    for (auto& ref : batch) {
      Component* c = ref.Get();
      if (!c) continue;
      // Cleared before the tests below, so that a component passed over as inactive can be queued
      // again by SyncComponent.
      c->_startQueued = false;
      if (c->_started) continue;
      if (!c->isActiveAndEnabled()) continue;  // queued again when it becomes active and enabled
      // Set before the hook, so that a disable and re-enable inside OnStart does not queue a
      // second start.
      c->_started = true;
      c->OnStart();
    }
  }
}

void Engine::RunInvokes() {
  // The count is fixed here, so a call added by an invoked method waits for the next frame even
  // with no delay. The second bound in the loop covers a Shutdown in mid-pass, which empties the
  // list.
  const size_t n = _invokes.size();
  for (size_t i = 0; i < n && i < _invokes.size(); ++i) {
    if (_invokes[i].cancelled) continue;
    Component* c = _invokes[i].owner.Get();
    if (!c) {
      _invokes[i].cancelled = true;
      continue;
    }
    if (_time.time + 1e-9 < _invokes[i].due) continue;
    // Copied, because the call may add entries and move the list, and with it the string.
    std::string method = _invokes[i].method;
    // Settled before the call, so the method can still cancel its own repetition. The next time
    // counts from the due time and not from now, so repeats do not drift. Due at 1.0 with rate 0.1
    // and time at 1.25, it runs once, becomes due at 1.1, and catches up by one call per frame.
    if (_invokes[i].rate > 0)
      _invokes[i].due += _invokes[i].rate;
    else
      _invokes[i].cancelled = true;
    CallMethod(*c, method);  // may add or cancel invokes: _invokes is re-read by index
  }
  _invokes.erase(
      std::remove_if(_invokes.begin(), _invokes.end(), [](const Invocation& v) { return v.cancelled; }),
      _invokes.end());
}

// An unknown method name is logged and gives 0 with nothing queued. A negative delay counts as
// zero, and a rate of zero or less means a single call. Queued from OnUpdate without delay, the
// call still runs in the same frame, as delayed calls come later in it.
uint64_t Engine::AddInvoke(Component& c, const std::string& method, float delay, float rate) {
  if (!c.GetType().FindMethod(method)) {
    Debug::LogError("Delayed call: " + c.GetType().fullName + " has no method " + method + " (on " +
                    c.GetName() + ")");
    return 0;
  }
  _invokes.push_back(
      Invocation{Ref<Component>(&c), method, _time.time + std::max(0.0f, delay), rate, ++_nextInvokeId});
  return _nextInvokeId;
}

// A null method matches all calls of the component. Entries are only marked, since this may be
// called from a method that RunInvokes is running; that loop erases them when it is done.
void Engine::CancelInvokes(const Component& c, const std::string* method) {
  for (auto& v : _invokes)
    if (v.owner.raw() == &c && (!method || v.method == *method)) v.cancelled = true;
}

bool Engine::HasInvoke(const Component& c, const std::string* method) const {
  return std::any_of(_invokes.begin(), _invokes.end(), [&](const Invocation& v) {
    return !v.cancelled && v.owner.Get() == &c && (!method || v.method == *method);
  });
}

// ---- components and activation -------------------------------------------------------------------
void Engine::Register(Component& c) {
  // The component keeps its own index, so Unregister finds its slot without a search.
  // CompactRegistry must update it whenever it moves an entry.
  c._registryIndex = _components.size();
  _components.push_back(&c);
  // A type not seen before is listed for all three hooks; SkipFrameHook later removes it from
  // those it lacks.
  auto known = _typesWithoutHook.find(std::type_index(typeid(c)));
  const uint8_t without = known == _typesWithoutHook.end() ? 0 : known->second;
  for (size_t h = 0; h < FRAME_HOOKS; ++h) {
    if (without & (1u << h)) {
      c._hookIndex[h] = Component::NOT_WALKED;
      continue;
    }
    c._hookIndex[h] = _hookWalks[h].size();
    _hookWalks[h].push_back(&c);
  }
}

void Engine::OnComponentAttached(Component& c) {
  Register(c);  // found by queries from here on, also inside its creation hook
  SyncComponent(c);
}

// Can be called again at any time: it compares the wanted state with the flags and runs only the
// hooks that are due. Each flag is set before its hook, so a nested call from inside the hook does
// not repeat it. After each hook the component is checked again, as the hook may have destroyed
// it.
void Engine::SyncComponent(Component& c) {
  GameObject& go = *c._gameObject;
  if (!c.isAlive() || !go._inScene || c._destroying) return;
  // The component's own switch is not asked here: a disabled component on an active object still
  // gets OnCreate, but not OnEnable.
  if (go._activeInHierarchy && !c._created) {
    c._created = true;
    c.OnCreate();
    if (!c.isAlive() || c._destroying) return;  // destroyed at once by its own creation hook
  }
  bool should = c._created && c._enabled && go._activeInHierarchy && !go._destroying;
  if (should && !c._enableRun) {
    c._enableRun = true;
    c.OnEnable();
    if (!c.isAlive()) return;
  } else if (!should && c._enableRun) {
    c._enableRun = false;
    c.OnDisable();
    if (!c.isAlive()) return;
  }
  // Routines end when the object goes inactive. A component that is merely disabled on an active
  // object keeps them.
  if (!go._activeInHierarchy) _routines->StopAll(c);
  // Reads the flags afresh, since OnEnable may have switched the component off again. The queued
  // flag keeps a component that is toggled several times from being listed twice.
  if (c._enableRun && !c._started && !c._startQueued) {
    c._startQueued = true;
    _pendingStarts.emplace_back(&c);
  }
}

void Engine::SyncActivation(GameObject& root) {
  // Hooks may change activation or destroy objects: walk handles collected up front.
  std::vector<Ref<GameObject>> objects;
  // Parents are collected before their children, so their hooks run in that order.
  std::function<void(GameObject&)> collect = [&](GameObject& go) {
    objects.emplace_back(&go);
    for (Transform* t : go.transform().children()) collect(t->gameObject());
  };
  collect(root);
  for (auto& ref : objects) {
    GameObject* go = ref.Get();
    if (!go) continue;
    // The size is read each time round because a hook may attach components; the loop ends as soon
    // as a hook has destroyed the object itself.
    for (size_t i = 0; i < go->_components.size(); ++i) {
      Ref<Component> c(go->_components[i].get());
      SyncComponent(*c.raw());
      if (!ref.Get()) break;
    }
  }
}

void Engine::NotifyLayerChanged(GameObject& object) {
  ForEachSystem([&object](EngineSystem& s) { s.OnLayerChanged(object); });
}

// Lists the components of inactive objects too, and does so for the whole tree before
// SyncActivation runs any hook. A creation hook can therefore already find components further down
// the tree.
void Engine::RegisterTree(GameObject& go) {
  go._inScene = true;
  for (auto& c : go._components) Register(*c);
  for (Transform* t : go.transform().children()) RegisterTree(t->gameObject());
}

void Engine::EnterScene(GameObject& root) {
  RegisterTree(root);
  Transform* p = root.transform().parent();
  // A root without a parent counts as having an active one, so its own switch alone decides.
  root.RefreshActiveInHierarchy(!p || p->gameObject()._activeInHierarchy);
  SyncActivation(root);
}

// ---- objects -----------------------------------------------------------------------------------
std::unique_ptr<GameObject> Engine::CreateDetached(const std::string& name) {
  return std::make_unique<GameObject>(name);
}

Scene& Engine::SceneForNewObjects() {
  if (_activeScene) return *_activeScene;
  // No scene loaded yet (tests, start-up code): an empty one takes the objects.
  auto s = std::make_unique<Scene>("Untitled");
  s->_loaded = true;
  Scene* raw = s.get();
  _scenes.push_back(std::move(s));
  ChangeActiveScene(raw);
  return *raw;
}

GameObject* Engine::CreateObject(const std::string& name, Scene* scene) {
  Scene& target = scene ? *scene : SceneForNewObjects();
  // A scene being built makes the object itself, and its hooks wait until LoadSceneNow enters the
  // finished roots.
  if (target._building) return target.CreateObject(name);
  auto go = std::make_unique<GameObject>(name);
  GameObject* raw = go.get();
  raw->_scene = &target;
  target._roots.push_back(std::move(go));
  EnterScene(*raw);
  return raw->isAlive() ? raw : nullptr;
}

// Works in four stages: copy the structure, copy the fields, place the copy, then run hooks.
// Fields come after the whole structure so that references between copied objects can be resolved,
// and hooks come last so that they see the final values and position.
GameObject* Engine::CloneTree(const GameObject& original, Transform* parent, bool keepWorld, const Vec3* pos,
                              const float* rot) {
  std::unordered_map<const Object*, Object*> map;
  std::vector<std::pair<Component*, Component*>> pairs;
  auto copy = CopyStructure(original, map, pairs);
  for (auto& [src, dst] : pairs) {
    std::vector<TapeValue> tape;
    TapeWriter w(tape);
    src->VisitFields(w);
    TapeReader r(tape, map);
    dst->VisitFields(r);
  }
  GameObject* go = copy.get();
  go->name = original.name + "(Clone)";
  Transform& t = go->transform();
  if (parent) {
    // Three links must agree: the child's parent, the parent's child list, and the list that owns
    // the object.
    t._parent = parent;
    parent->_children.push_back(&t);
    parent->gameObject()._ownedChildren.push_back(std::move(copy));
    go->SetSceneRecursive(parent->gameObject()._scene);
    // The copy has the original's local values, which a new parent would shift. A root at 5 cloned
    // under a plain parent at 10 would land at 15; this puts it back at 5. An explicit position
    // makes the step needless.
    if (keepWorld && !pos) {
      t.SetPosition(original.transform().position());
      t.SetRotation(original.transform().rotation());
    }
  } else {
    Scene& scene = SceneForNewObjects();
    go->SetSceneRecursive(&scene);
    scene._roots.push_back(std::move(copy));
  }
  if (pos) t.SetPosition(*pos);
  if (rot) t.SetRotation(*rot);
  // A creation hook may destroy the clone at once; the handle then gives null instead of a pointer
  // to a dead object.
  Ref<GameObject> ref(go);
  if (!go->_scene || go->_scene->_building) return go;  // a scene being built gives hooks at its end
  EnterScene(*go);
  return ref.Get();
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  return CloneTree(original, parent, worldPositionStays, nullptr, nullptr);
}
GameObject* Engine::Instantiate(const GameObject& original, Vec3 position, float rotation,
                                Transform* parent) {
  return CloneTree(original, parent, true, &position, &rotation);
}

// Each object is marked, not just the root, because Destroy and SyncComponent look only at an
// object's own flag. Once marked, SyncComponent no longer enables its components.
void Engine::MarkDestroying(GameObject& go) {
  go._destroying = true;
  for (Transform* t : go.transform().children()) MarkDestroying(t->gameObject());
}

// Only queues the work: hooks run and objects die in SweepDestroyed. Repeated calls for the same
// object or component queue it once.
void Engine::Destroy(Object* object, float delay) {
  if (!IsAlive(object)) return;
  // The type checks below wait until the time is up, when the sweep calls this again with no
  // delay. The life record is kept beside the pointer so the sweep can tell that the object died
  // earlier without touching it.
  if (delay > 0) {
    _timedDestroys.push_back({object->life(), object, _time.time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (!go->_inScene) {
      Debug::LogError("Destroy refused: " + go->name + " is a template, not a scene object");
      return;
    }
    if (go->_destroying) return;
    MarkDestroying(*go);
    _destroyQueue.emplace_back(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->_destroying) return;
    c->_destroying = true;
    _componentDestroyQueue.emplace_back(c);
  } else if (dynamic_cast<Asset*>(object)) {
    Debug::LogError("Destroy refused: the data asset " + object->GetName() +
                    " lives until the program quits");
  }
}

// Hooks run and the object is dead before this returns, though its memory stays in the graveyard.
// An object already queued by Destroy is accepted as well; its queue entry then resolves to null
// and is passed over.
void Engine::DestroyImmediate(Object* object) {
  if (!IsAlive(object)) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (!go->_inScene) {
      Debug::LogError("Destroy refused: " + go->name + " is a template, not a scene object");
      return;
    }
    MarkDestroying(*go);
    DestroyTree(*go, true);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    c->_destroying = true;
    DestroyComponentNow(*c, true);
  } else if (dynamic_cast<Asset*>(object)) {
    Debug::LogError("Destroy refused: the data asset " + object->GetName() +
                    " lives until the program quits");
  }
}

// Blanks the slots without shifting others, so it may run inside any loop over these lists. Each
// slot is compared with the component first, which makes a second call harmless.
void Engine::Unregister(Component& c) {
  if (c._registryIndex < _components.size() && _components[c._registryIndex] == &c) {
    _components[c._registryIndex] = nullptr;
    ++_nullSlots;
  }
  for (size_t h = 0; h < FRAME_HOOKS; ++h) {
    std::vector<Component*>& walk = _hookWalks[h];
    if (c._hookIndex[h] < walk.size() && walk[c._hookIndex[h]] == &c) {
      walk[c._hookIndex[h]] = nullptr;
      ++_hookNullSlots;
    }
    c._hookIndex[h] = Component::NOT_WALKED;
  }
  // Ended here, before the component is marked dead, so no routine or delayed call is left to
  // reach it.
  _routines->StopAll(c);
  CancelInvokes(c, nullptr);
}

// Runs OnDisable if it is enabled, then OnDestroy if it was ever created. Either hook may destroy
// the component at once; the handle notices, and the rest is left to that inner call.
void Engine::DestroyComponentNow(Component& c, bool runHooks) {
  if (!c.isAlive()) return;
  Ref<Component> ref(&c);
  if (runHooks && c._enableRun) {
    c._enableRun = false;
    c.OnDisable();
  }
  if (!ref.Get()) return;
  if (runHooks && c._created && !c._destroyHookRun) {
    c._destroyHookRun = true;
    c.OnDestroy();
  }
  if (!ref.Get()) return;
  Unregister(c);
  // From here handles to it give null, while the memory lives on in the graveyard, so a hook of
  // this very component can still return into it.
  c.MarkDead();
  auto& v = c._gameObject->_components;
  auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == &c; });
  if (it != v.end()) {
    _graveyard.push_back(std::move(*it));
    v.erase(it);
  }
}

void Engine::DestroyTree(GameObject& root, bool runHooks) {
  if (!root.isAlive()) return;
  std::vector<GameObject*> objects;  // memory stays valid until the graveyard is freed
  std::function<void(GameObject&)> collect = [&](GameObject& go) {
    objects.push_back(&go);
    for (Transform* t : go.transform().children()) collect(t->gameObject());
  };
  collect(root);
  if (runHooks) {
    // All OnDisable calls of the tree come before the first OnDestroy. For A with child B the
    // order is A and B disabled, then A and B destroyed, so an OnDestroy hook still finds the
    // other objects present.
    for (GameObject* go : objects) {
      if (!go->isAlive()) continue;
      for (size_t i = 0; i < go->_components.size(); ++i) {
        Component* c = go->_components[i].get();
        if (c->isAlive() && c->_enableRun) {
          c->_enableRun = false;
          c->OnDisable();
        }
      }
    }
    for (GameObject* go : objects) {
      if (!go->isAlive()) continue;
      for (size_t i = 0; i < go->_components.size(); ++i) {
        Component* c = go->_components[i].get();
        if (c->isAlive() && c->_created && !c->_destroyHookRun) {
          c->_destroyHookRun = true;
          c->OnDestroy();
        }
      }
    }
  }
  if (!root.isAlive()) return;  // a hook destroyed the tree at once already
  // Nothing is marked dead until the hooks of the whole tree are done.
  for (GameObject* go : objects) {
    if (!go->isAlive()) continue;
    for (auto& c : go->_components)
      if (c->isAlive()) {
        Unregister(*c);
        c->MarkDead();
      }
    go->MarkDead();
  }
  // Objects own their children, so moving the root to the graveyard takes the rest of the tree
  // along.
  auto owned = root.ReleaseFromOwner();
  root.transform().DetachFromParent();
  if (owned) _graveyard.push_back(std::move(owned));
}

void Engine::SweepDestroyed() {
  // Destroy without a delay only fills the queues and leaves this list alone, so the loop may call
  // it. A negative due time marks an entry as handled, and the erase below removes it.
  for (auto& t : _timedDestroys)
    if (t.life->alive && _time.time + 1e-9 >= t.due) {
      t.due = -1;
      Destroy(t.object, 0);
    }
  _timedDestroys.erase(std::remove_if(_timedDestroys.begin(), _timedDestroys.end(),
                                      [](const TimedDestroy& t) { return !t.life->alive || t.due < 0; }),
                       _timedDestroys.end());
  // Hooks that run here may destroy more: loop until both queues are empty.
  while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
    auto comps = std::move(_componentDestroyQueue);
    _componentDestroyQueue.clear();
    for (auto& r : comps)
      if (Component* c = r.Get()) DestroyComponentNow(*c, true);
    // Taken after the component hooks have run, so objects they queued are dealt with in this same
    // round.
    auto objs = std::move(_destroyQueue);
    _destroyQueue.clear();
    for (auto& r : objs)
      if (GameObject* go = r.Get()) DestroyTree(*go, true);
  }
}

// Must not run during a walk, as it moves entries. Order is kept: A, null, B becomes A, B, and B's
// stored index goes from 2 to 1. One count covers the blanks of all three hook lists, so all three
// are packed together.
void Engine::CompactRegistry() {
  if (_nullSlots > 0) {
    size_t w = 0;
    for (size_t r = 0; r < _components.size(); ++r) {
      Component* c = _components[r];
      if (!c) continue;
      c->_registryIndex = w;
      _components[w++] = c;
    }
    _components.resize(w);
    _nullSlots = 0;
  }
  if (_hookNullSlots > 0) {
    for (size_t h = 0; h < FRAME_HOOKS; ++h) {
      std::vector<Component*>& walk = _hookWalks[h];
      size_t w = 0;
      for (size_t r = 0; r < walk.size(); ++r) {
        Component* c = walk[r];
        if (!c) continue;
        c->_hookIndex[h] = w;
        walk[w++] = c;
      }
      walk.resize(w);
    }
    _hookNullSlots = 0;
  }
}

void Engine::FreeGraveyard() {
  _graveyard.clear();
}

// Moves the root from its scene to the kept one. No hooks run and its components stay registered;
// only the owner and the scene change.
void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!IsAlive(object) || !object->_inScene) return;
  if (object->transform().parent()) {
    Debug::LogWarning("DontDestroyOnLoad only keeps root objects; " + object->name + " has a parent");
    return;
  }
  if (object->_scene == _keptScene.get()) return;
  auto owned = object->ReleaseFromOwner();
  if (!owned) return;
  object->SetSceneRecursive(_keptScene.get());
  _keptScene->_roots.push_back(std::move(owned));
}

// ---- scenes ------------------------------------------------------------------------------------
std::vector<Scene*> Engine::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : _scenes) out.push_back(s.get());
  out.push_back(_keptScene.get());
  return out;
}

bool Engine::QueueSceneLoad(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op) {
  if (!SceneManager::HasScene(name)) {
    Debug::LogError("Scene \"" + name + "\" cannot be loaded: no scene has that name");
    return false;
  }
  // A plain load happens at the end of this frame; a background one at the end of the next.
  uint64_t notBefore = _time.frameCount + (op ? 1 : 0);
  // The stored number is the earliest frame allowed: queued in frame 7, a plain load gets 7 and a
  // background one 8, so the latter is put off once by ProcessSceneLoads.
  _pendingLoads.push_back({name, mode, std::move(op), notBefore});
  return true;
}

void Engine::QueueSceneUnload(const std::string& name) {
  _pendingUnloads.push_back(name);
}

// Unloads go before loads. Both lists are emptied before they are walked, so requests made by
// hooks along the way go to a fresh list instead of changing the one being read.
void Engine::ProcessSceneLoads() {
  for (auto& name : std::exchange(_pendingUnloads, {}))
    for (auto& s : _scenes)
      if (s->name() == name) {
        // Unloading erases from _scenes, so the loop over it must stop here. One request removes
        // one scene, and a name that is not loaded does nothing.
        UnloadScene(*s);
        break;
      }
  std::vector<PendingLoad> later;
  for (auto& p : std::exchange(_pendingLoads, {})) {
    if (_time.frameCount < p.notBeforeFrame) {
      later.push_back(std::move(p));
      continue;
    }
    if (p.op) p.op->progress = 0.9f;
    LoadSceneNow(p.name, p.mode);
    if (p.op) {
      p.op->progress = 1;
      p.op->isDone = true;
    }
  }
  // Appended, not assigned, because hooks may have queued new loads meanwhile.
  for (auto& p : later) _pendingLoads.push_back(std::move(p));
}

void Engine::UnloadScene(Scene& scene) {
  if (&scene == _keptScene.get()) return;
  for (GameObject* root : scene.rootGameObjects()) {
    MarkDestroying(*root);
    DestroyTree(*root, true);
  }
  scene._loaded = false;
  auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& p) { return p.get() == &scene; });
  if (it == _scenes.end()) return;
  // Held here so that listeners of the unload event still get a valid scene, although it has
  // already left the list of loaded ones.
  std::unique_ptr<Scene> owned = std::move(*it);
  _scenes.erase(it);
  SceneManager::sceneUnloaded().Invoke(owned.get());
  // The first remaining scene takes over, or none at all, in which case SceneForNewObjects makes
  // one when it is next needed.
  if (_activeScene == owned.get()) ChangeActiveScene(_scenes.empty() ? nullptr : _scenes.front().get());
  owned->MarkDead();
  _graveyard.push_back(std::move(owned));
}

bool Engine::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
  // The scene is built whole, without hooks, before anything of the old scenes goes.
  auto scene = std::make_unique<Scene>(name);
  // While this is set, CreateObject and CloneTree add objects without running their hooks.
  scene->_building = true;
  if (!BuildSceneByName(name, *scene)) {
    Debug::LogError("Scene \"" + name +
                    "\" could not be built whole; the load is refused and nothing changed");
    return false;
  }
  scene->_building = false;
  if (mode == LoadSceneMode::Single) {
    // A copy of the list, since each unload erases from _scenes. The new scene is not in there
    // yet, so it is not unloaded with the old ones.
    std::vector<Scene*> old;
    for (auto& s : _scenes) old.push_back(s.get());
    for (Scene* s : old) UnloadScene(*s);
    _time.levelLoadTime = _time.time;
  }
  Scene* raw = scene.get();
  raw->_loaded = true;
  _scenes.push_back(std::move(scene));
  _loadHistory.push_back(name);
  // Handles are collected first because the hooks of one root may destroy another or add new ones.
  std::vector<Ref<GameObject>> roots;
  for (auto& r : raw->_roots) roots.emplace_back(r.get());
  for (auto& r : roots)
    if (GameObject* go = r.Get()) EnterScene(*go);
  // An additive scene becomes active only if there is no active scene. The loaded event comes
  // last, after the create and enable hooks; OnStart waits for the next start pass.
  if (mode == LoadSceneMode::Single || !_activeScene) ChangeActiveScene(raw);
  SceneManager::sceneLoaded().Invoke(raw, mode);
  return true;
}

void Engine::ChangeActiveScene(Scene* scene) {
  if (scene == _activeScene) return;
  Scene* old = _activeScene;
  // Changed before the event, so a listener that asks for the active scene gets the new one.
  _activeScene = scene;
  SceneManager::activeSceneChanged().Invoke(old, scene);
}

void Engine::Shutdown() {
  if (_shutDown) return;
  // Set first, so a quit hook that calls Shutdown again returns at once, and Frame does nothing
  // from now on.
  _shutDown = true;
  // Quit hooks of every live component first, while everything still exists.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i];
    if (c && c->isAlive() && c->_created) c->OnQuit();
  }
  std::vector<Scene*> scenes;
  for (auto& s : _scenes) scenes.push_back(s.get());
  for (Scene* s : scenes) UnloadScene(*s);
  // The kept scene is torn down separately, as UnloadScene turns it away.
  for (GameObject* root : _keptScene->rootGameObjects()) {
    MarkDestroying(*root);
    DestroyTree(*root, true);
  }
  // Whatever still refers to components is dropped before the graveyard frees their memory.
  _routines->StopAll();
  _invokes.clear();
  _pendingStarts.clear();
  FreeGraveyard();
  _components.clear();
  for (auto& walk : _hookWalks) walk.clear();
}

}  // namespace eng

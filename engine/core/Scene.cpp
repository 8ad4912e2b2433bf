/*
 * Implements scenes and the static scene manager over two stores: a process-wide registry of
 * builders, sources and events, and the current engine, which holds the scene list, the active
 * scene and the load history. Load and unload calls become requests to that engine, while
 * BuildSceneByName uses the registry to turn a name into objects in a given scene. With no current
 * engine nothing is queued and the queries give null, zero or an empty list, but registration and
 * the events still work.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"

namespace eng {

// Roots that are no longer alive can still sit in _roots and are left out here, so an index into
// the result may differ from one into _roots.
std::vector<GameObject*> Scene::rootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(_roots.size());
  for (auto& r : _roots)
    if (r->isAlive()) out.push_back(r.get());
  return out;
}

GameObject* Scene::CreateObject(const std::string& objectName) {
  if (!_building) return Engine::Current().CreateObject(objectName, this);
  auto go = std::make_unique<GameObject>(objectName);
  // Taken before the move empties go; the address stays good because only ownership moves, not the
  // object.
  GameObject* raw = go.get();
  raw->_scene = this;
  _roots.push_back(std::move(go));
  return raw;
}

namespace {
struct SceneRegistry {
  std::map<std::string, std::function<void(Scene&)>> builders;
  std::vector<SceneSource*> sources;
  Event<Scene*, LoadSceneMode> loaded;
  Event<Scene*, Scene*> activeChanged;
  Event<Scene*> unloaded;
};
SceneRegistry& Registry() {
  // Built on first use, so static initialisers in other files can register scenes whatever order
  // they run in.
  static SceneRegistry r;
  return r;
}
}  // namespace

// Registering a name again replaces its earlier builder.
void SceneManager::RegisterScene(const std::string& name, std::function<void(Scene&)> builder) {
  Registry().builders[name] = std::move(builder);
}
void SceneManager::UnregisterScene(const std::string& name) {
  Registry().builders.erase(name);
}
void SceneManager::AddSource(SceneSource* source) {
  Registry().sources.push_back(source);
}
void SceneManager::RemoveSource(SceneSource* source) {
  auto& v = Registry().sources;
  v.erase(std::remove(v.begin(), v.end(), source), v.end());
}
bool SceneManager::HasScene(const std::string& name) {
  auto& r = Registry();
  if (r.builders.count(name)) return true;
  return std::any_of(r.sources.begin(), r.sources.end(), [&](SceneSource* s) { return s->Has(name); });
}

// Builds `scene` from the code builder or the first source that has it.
bool BuildSceneByName(const std::string& name, Scene& scene) {
  // A code builder wins over every source. Among sources the earliest added that has the name
  // decides: if its Build fails, later sources are not tried.
  auto& r = Registry();
  if (auto it = r.builders.find(name); it != r.builders.end()) {
    it->second(scene);
    return true;
  }
  for (SceneSource* s : r.sources)
    if (s->Has(name)) return s->Build(name, scene);
  return false;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (Engine* e = Engine::TryCurrent()) e->QueueSceneLoad(name, mode, nullptr);
}
// Returns null when the engine refuses the request, so check the result before polling it.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (Engine* e = Engine::TryCurrent())
    if (!e->QueueSceneLoad(name, mode, op)) return nullptr;
  return op;
}
void SceneManager::UnloadScene(const std::string& name) {
  if (Engine* e = Engine::TryCurrent()) e->QueueSceneUnload(name);
}
bool SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
  Engine* e = Engine::TryCurrent();
  if (!e) return false;
  if (!HasScene(name)) {
    Debug::LogError("Scene \"" + name + "\" cannot be loaded: no scene has that name");
    return false;
  }
  return e->LoadSceneNow(name, mode);
}

Scene* SceneManager::activeScene() {
  Engine* e = Engine::TryCurrent();
  return e ? e->activeScene() : nullptr;
}
bool SceneManager::SetActiveScene(Scene* scene) {
  Engine* e = Engine::TryCurrent();
  // The engine's kept scene cannot be made active, nor can one that is not loaded.
  if (!e || !scene || !scene->isLoaded() || scene == e->keptScene()) return false;
  e->ChangeActiveScene(scene);
  return true;
}
int SceneManager::sceneCount() {
  Engine* e = Engine::TryCurrent();
  return e ? static_cast<int>(e->_scenes.size()) : 0;
}
Scene* SceneManager::GetSceneAt(int index) {
  Engine* e = Engine::TryCurrent();
  if (!e || index < 0 || index >= static_cast<int>(e->_scenes.size())) return nullptr;
  return e->_scenes[static_cast<size_t>(index)].get();
}
Scene* SceneManager::GetSceneByName(const std::string& name) {
  Engine* e = Engine::TryCurrent();
  if (!e) return nullptr;
  // If several scenes share the name, the first in the engine's list is returned.
  for (auto& s : e->_scenes)
    if (s->name() == name) return s.get();
  return nullptr;
}
const std::vector<std::string>& SceneManager::loadHistory() {
  // Static so that the returned reference outlives the call.
  static const std::vector<std::string> none;
  Engine* e = Engine::TryCurrent();
  return e ? e->_loadHistory : none;
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
  return Registry().loaded;
}
Event<Scene*, Scene*>& SceneManager::activeSceneChanged() {
  return Registry().activeChanged;
}
Event<Scene*>& SceneManager::sceneUnloaded() {
  return Registry().unloaded;
}

}  // namespace eng

/*
 * Loads a scene in steps: Load waits out the delay, LoadDelayed decides whether a load is needed
 * and possible, a camera transition covers the screen for single loads, and TransitionDone starts
 * the plain or background load. Running() holds the current loader, by which LoadDelayed refuses
 * overlapping loads, and a pending name that doubles as the success signal: the scene event clears
 * it when that scene arrives, so a name still pending afterwards means failure.
 */
#include "game/framework/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/RunScoped.h"
#include "game/framework/TypeReference.h"
#include "game/publisher/LogTool.h"
#include "game/world/camera/CameraShaderTransition.h"

void SceneLoader::Fields(eng::FieldVisitor& v) {
  v("_level", _level);
  v("_fallbackLevel", _fallbackLevel);
  v("_mode", _mode);
  v("_method", _method);
  v("_function", _function);
  v("_delay", _delay);
  v("_onlyEverLoadOnce", _onlyEverLoadOnce);
}

void SceneLoader::Methods(eng::MethodTable<SceneLoader>& m) {
  m.Add("Load", &SceneLoader::Load);
  m.Add("Run", &SceneLoader::Run);
  m.Add("LoadDelayed", &SceneLoader::LoadDelayed);
}

std::vector<std::string>& SceneLoader::LoadedSequence() {
  static std::vector<std::string> sequence;
  return sequence;
}

namespace {

// The load that runs: its loader, and the name to record once that scene has loaded.
struct RunningLoad {
  eng::Ref<SceneLoader> loader;
  std::string pendingName;
};

RunningLoad& Running() {
  // A new engine run starts with no loader and no pending name, so a load cut off in one run
  // cannot block the next.
  static RunScoped<RunningLoad> running;
  return running.Get();
}

// Records the pending name when its scene has been loaded. Installed once for the process: the
// engine's scene events outlive every engine.
void RecordOnSceneLoaded() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  eng::SceneManager::sceneLoaded().Add([](eng::Scene* scene, eng::LoadSceneMode) {
    RunningLoad& running = Running();
    // Loads asked for elsewhere raise this event too; only the pending name is recorded. Clearing
    // it tells the waiting routine that the load worked.
    if (!scene || running.pendingName.empty() || scene->name() != running.pendingName) return;
    SceneLoader::LoadedSequence().push_back(running.pendingName);
    running.pendingName.clear();
  });
}

}  // namespace

const std::string& SceneLoader::TargetSceneName() const {
  // The fallback is taken only when the level is missing and the fallback exists. When both are
  // missing the level's own name is returned, so the error names that one.
  if (!eng::SceneManager::HasScene(_level.name) && _fallbackLevel.IsValidLevel() &&
      eng::SceneManager::HasScene(_fallbackLevel.name))
    return _fallbackLevel.name;
  return _level.name;
}

bool SceneLoader::IsAnyLoading() {
  // The reference goes empty when its loader is destroyed, so a single load that removed its own
  // loader no longer counts as running.
  SceneLoader* loader = Running().loader.Get();
  return loader && loader->IsLoading();
}

void SceneLoader::OnCreate() {
  if (_function == Function::WhenCreated) Load();
}

void SceneLoader::OnStart() {
  if (_function == Function::WhenStarted) Load();
}

void SceneLoader::Load() {
  // A delay of 0 or less loads inside this call.
  if (_delay <= 0)
    LoadDelayed();
  else
    Invoke("LoadDelayed", _delay);
}

bool SceneLoader::HasLoadedScene() const {
  if (_onlyEverLoadOnce) {
    for (const std::string& name : LoadedSequence())
      if (name == TargetSceneName()) return true;
  }
  // Only an additive load is skipped because its scene is present; a single load of the same scene
  // reloads it.
  return _mode == eng::LoadSceneMode::Additive && IsSceneLoaded(TargetSceneName());
}

bool SceneLoader::IsSceneLoaded(const std::string& otherSceneName) {
  for (int i = 0; i < eng::SceneManager::sceneCount(); ++i) {
    eng::Scene* scene = eng::SceneManager::GetSceneAt(i);
    if (scene && scene->name() == otherSceneName) return true;
  }
  return false;
}

std::string SceneLoader::GetSceneNameLoadedXStepsBack(int stepsBack) {
  const std::vector<std::string>& sequence = LoadedSequence();
  // With the sequence A, B, one step back gives B, two give A, and 0 or 3 give an empty string.
  // Checking the range first keeps the unsigned subtraction below from wrapping.
  if (stepsBack < 1 || static_cast<size_t>(stepsBack) > sequence.size()) return "";
  return sequence[sequence.size() - static_cast<size_t>(stepsBack)];
}

void SceneLoader::DoneLoading() {
  if (onSceneLoaded.hasSubscribers()) onSceneLoaded.Invoke();
}

void SceneLoader::LoadDelayed() {
  // A scene that needs no loading counts as done, so subscribers are still told. A load ignored or
  // refused further down tells them nothing.
  if (HasLoadedScene()) {
    DoneLoading();
    return;
  }
  if (IsAnyLoading()) {
    eng::Debug::Log("SceneLoader on " + gameObject().name + ": the load of " + _level.name +
                    " is ignored while another load runs");
    return;
  }
  const std::string target = TargetSceneName();
  if (!eng::SceneManager::HasScene(target)) {
    eng::Debug::LogError("SceneLoader on " + gameObject().name + ": no scene \"" + target +
                         "\" to load; nothing is loaded");
    return;
  }
  // Set before the transition starts, so other loaders are already refused while the screen is
  // being covered.
  _loading = true;
  Running().loader.Reset(this);
  LogTool::Log(std::string("Load(); ") + target + " " +
                   (_mode == eng::LoadSceneMode::Single ? "Single" : "Additive"),
               __FILE__, "LoadDelayed");
  CameraShaderTransition* transition = TypeReference<CameraShaderTransition>().Reference();
  // An additive load keeps the current scene on screen and needs no cover; without a transition in
  // the scene the load starts at once.
  if (!transition || _mode == eng::LoadSceneMode::Additive) {
    TransitionDone();
    return;
  }
  CameraShaderTransition::DO_IN_TRANSITION = true;
  _cover.Reset(transition);
  eng::Ref<SceneLoader> self(this);
  transition->Show([self] {
    // The loader may be gone by the time the cover is complete: then nothing is loaded.
    if (SceneLoader* loader = self.Get()) loader->TransitionDone();
  });
}

void SceneLoader::TransitionDone() {
  // The handler and the pending name must be in place before the load starts, or the scene's
  // arrival would go unrecorded and be taken for a failure.
  RecordOnSceneLoaded();
  Running().pendingName = TargetSceneName();
  if (_method == Method::Async)
    StartRoutine(LoadInBackground());
  else
    LoadNormal();
}

void SceneLoader::LoadNormal() {
  eng::SceneManager::LoadScene(TargetSceneName(), _mode);
  StartRoutine(WatchLoad());
  // Subscribers hear of a plain load when it is requested, before the scene changes; a background
  // load tells them only once it has succeeded.
  DoneLoading();
}

eng::Routine SceneLoader::LoadInBackground() {
  std::shared_ptr<eng::AsyncOperation> operation = eng::SceneManager::LoadSceneAsync(TargetSceneName(), _mode);
  if (!operation) {
    LoadFailed();
    co_return;
  }
  while (!operation->isDone) co_await eng::NextFrame();
  // isDone only says that the operation ended; the cleared name is what shows that the scene
  // arrived.
  if (!Running().pendingName.empty()) {
    LoadFailed();
    co_return;
  }
  _loading = false;
  DoneLoading();
}

eng::Routine SceneLoader::WatchLoad() {
  // A plain load takes effect at the end of the frame it was asked in. A single load that worked
  // destroyed this loader with its scene, ending the routine; one that failed left it here.
  co_await eng::NextFrame();
  if (!Running().pendingName.empty()) {
    LoadFailed();
    co_return;
  }
  // Reached when this loader outlives the load, as after an additive one; clearing the flag lets
  // the next load run.
  _loading = false;
}

void SceneLoader::LoadFailed() {
  eng::Debug::LogError("SceneLoader on " + gameObject().name + ": the scene " + TargetSceneName() +
                       " could not be loaded; the screen is uncovered");
  // Undoes what the attempt set up, so a later load is not refused and the player is not left
  // behind the cover. The cover may be absent, since additive loads use none.
  Running().pendingName.clear();
  _loading = false;
  CameraShaderTransition::DO_IN_TRANSITION = false;
  if (CameraShaderTransition* cover = _cover.Get()) cover->Hide();
  _cover.Reset(nullptr);
}

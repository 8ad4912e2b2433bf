#include "game/framework/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "game/framework/TypeReference.h"
#include "game/publisher/LogTool.h"
#include "game/world/camera/CameraShaderTransition.h"

void SceneLoader::Fields(eng::FieldVisitor& v) {
  v("_level", _level);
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

void SceneLoader::OnCreate() {
  if (_function == Function::WhenCreated) Load();
}

void SceneLoader::OnStart() {
  if (_function == Function::WhenStarted) Load();
}

void SceneLoader::Load() {
  if (_delay <= 0)
    LoadDelayed();
  else
    Invoke("LoadDelayed", _delay);
}

bool SceneLoader::HasLoadedScene() const {
  if (_onlyEverLoadOnce) {
    for (const std::string& name : LoadedSequence())
      if (name == _level.name) return true;
  }
  return _mode == eng::LoadSceneMode::Additive && IsSceneLoaded(_level.name);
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
  if (stepsBack < 1 || static_cast<size_t>(stepsBack) > sequence.size()) return "";
  return sequence[sequence.size() - static_cast<size_t>(stepsBack)];
}

void SceneLoader::DoneLoading() {
  if (onSceneLoaded.HasSubscribers()) onSceneLoaded.Invoke();
}

void SceneLoader::LoadDelayed() {
  if (HasLoadedScene()) {
    DoneLoading();
    return;
  }
  LogTool::Log(std::string("Load(); ") + _level.name + " " +
                   (_mode == eng::LoadSceneMode::Single ? "Single" : "Additive"),
               __FILE__, "LoadDelayed");
  CameraShaderTransition* transition = TypeReference<CameraShaderTransition>().Reference();
  if (!transition || _mode == eng::LoadSceneMode::Additive) {
    TransitionDone();
    return;
  }
  CameraShaderTransition::DO_IN_TRANSITION = true;
  eng::Ref<SceneLoader> self(this);
  transition->Show([self] {
    // The loader may be gone by the time the cover is complete: then nothing is loaded.
    if (SceneLoader* loader = self.Get()) loader->TransitionDone();
  });
}

void SceneLoader::TransitionDone() {
  if (_method == Method::Async)
    StartRoutine(LoadInBackground());
  else
    LoadNormal();
}

void SceneLoader::LoadNormal() {
  LoadedSequence().push_back(_level.name);
  eng::SceneManager::LoadScene(_level.name, _mode);
  DoneLoading();
}

eng::Routine SceneLoader::LoadInBackground() {
  LoadedSequence().push_back(_level.name);
  std::shared_ptr<eng::AsyncOperation> operation = eng::SceneManager::LoadSceneAsync(_level.name, _mode);
  while (operation && !operation->isDone) co_await eng::NextFrame();
  DoneLoading();
}

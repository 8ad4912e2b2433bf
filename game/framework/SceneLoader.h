#pragma once
// Loads its scene, as the only scene or added to the open ones, at once or in the background, by
// itself when created or started, or when asked, after an optional delay of game time. A single-scene
// load first lets the scene's camera transition cover the screen and marks the next scene to start
// covered; additive loads never cover. Every loader of the run shares one record of the names it
// loaded, in order, which also lets a loader load its scene only once per run.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "game/framework/LevelInfo.h"

class SceneLoader : public eng::Component {
  ENG_TYPE(SceneLoader, eng::Component)

  enum class Method { Normal = 0, Async = 1 };
  enum class Function { WhenCreated = 0, WhenStarted = 1, None = 2 };

  // Raised (when subscribed) once the load was requested, finished in the background, or skipped.
  eng::Event<> onSceneLoaded;
  LevelInfo _level;
  eng::LoadSceneMode _mode = eng::LoadSceneMode::Single;
  Method _method = Method::Normal;
  Function _function = Function::WhenCreated;
  float _delay = 0;
  bool _onlyEverLoadOnce = false;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<SceneLoader>& m);

  void OnCreate() override;
  void OnStart() override;

  // At once with no delay, else "LoadDelayed" after _delay seconds of game time (dropped when the
  // loader is destroyed first).
  void Load();
  void Run() { Load(); }
  void LoadDelayed();
  void DoneLoading();

  void SetMethod(Method method) { _method = method; }
  const LevelInfo& GetLevelInfo() const { return _level; }
  void SetLevelInfo(LevelInfo level) { _level = std::move(level); }
  bool HasLoadedScene() const;

  static bool IsSceneLoaded(const std::string& otherSceneName);
  // The name loaded stepsBack loads ago (1 = the last); "" when there is no such entry.
  static std::string GetSceneNameLoadedXStepsBack(int stepsBack);
  static std::vector<std::string>& LoadedSequence();

 private:
  void TransitionDone();
  void LoadNormal();
  eng::Routine LoadInBackground();
};

ENG_ENUM(SceneLoader::Method, {"Normal", 0}, {"Async", 1})
ENG_ENUM(SceneLoader::Function, {"WhenCreated", 0}, {"WhenStarted", 1}, {"None", 2})
ENG_ENUM(eng::LoadSceneMode, {"Single", 0}, {"Additive", 1})

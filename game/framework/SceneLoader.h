#pragma once
// Loads its scene, as the only scene or added to the open ones, at once or in the background, by
// itself when created or started, or when asked, after an optional delay of game time. A single-scene
// load first lets the scene's camera transition cover the screen and marks the next scene to start
// covered; additive loads never cover. Every loader of the run shares one record of the names it
// loaded, in order, which also lets a loader load its scene only once per run.
//
// A name is recorded once its scene has been built and loaded, never before, so a failed load can be
// tried again. A load that fails (no scene of that name, or content that cannot be built whole)
// logs why and uncovers the screen again. While one loader's load runs, every further request
// (a second click, another button) is ignored.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "game/framework/LevelInfo.h"

class CameraShaderTransition;

class SceneLoader : public eng::Component {
  ENG_TYPE(SceneLoader, eng::Component)

  enum class Method { Normal = 0, Async = 1 };
  enum class Function { WhenCreated = 0, WhenStarted = 1, None = 2 };

  // Raised (when subscribed) once the load was requested, finished in the background, or skipped.
  eng::Event<> onSceneLoaded;
  LevelInfo _level;
  // Loaded instead of _level when no scene of the content has _level's name ("none": no fallback).
  LevelInfo _fallbackLevel;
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
  // The scene a load asks for: _level, else the fallback when only that one exists.
  const std::string& TargetSceneName() const;
  void SetLevelInfo(LevelInfo level) { _level = std::move(level); }
  bool HasLoadedScene() const;

  static bool IsSceneLoaded(const std::string& otherSceneName);
  // The name loaded stepsBack loads ago (1 = the last); "" when there is no such entry.
  static std::string GetSceneNameLoadedXStepsBack(int stepsBack);
  static std::vector<std::string>& LoadedSequence();
  // Whether this loader has a load running (covering, or requested and not yet done).
  bool IsLoading() const { return _loading; }
  // Whether any loader of the run has a load running.
  static bool IsAnyLoading();

 private:
  void TransitionDone();
  void LoadNormal();
  eng::Routine LoadInBackground();
  // Waits for the requested load to take effect; when the loader outlives a failed load, uncovers.
  eng::Routine WatchLoad();
  void LoadFailed();
  bool _loading = false;
  eng::Ref<CameraShaderTransition> _cover;  // the transition this load covered with
};

ENG_ENUM(SceneLoader::Method, {"Normal", 0}, {"Async", 1})
ENG_ENUM(SceneLoader::Function, {"WhenCreated", 0}, {"WhenStarted", 1}, {"None", 2})
ENG_ENUM(eng::LoadSceneMode, {"Single", 0}, {"Additive", 1})

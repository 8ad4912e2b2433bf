#pragma once
// Scenes: a scene owns its root objects. Scenes are built by a registered source (code builders,
// or the content loader) and loaded through SceneManager; a load takes effect at the end of the
// frame, so code after the load call in the same frame still runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;

class Scene final : public Object {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  const std::string& GetName() const override { return _name; }
  const std::string& name() const { return _name; }
  bool isLoaded() const { return _loaded; }
  // Root objects in order.
  std::vector<GameObject*> rootGameObjects() const;
  // Creates an (active) empty root object in this scene. Its components' hooks run as they are added.
  GameObject* CreateObject(const std::string& name);

 private:
  friend class Engine;
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;
  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _roots;
  bool _loaded = false;
  bool _building = false;  // objects added while building get their hooks when the build ends
};

enum class LoadSceneMode { Single, Additive };

// Progress of a background load, polled once per frame.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
};

// Builds a scene by name. Returns false (after logging why) when the scene cannot be built whole;
// the load is then refused.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual bool Has(const std::string& name) const = 0;
  virtual bool Build(const std::string& name, Scene& scene) = 0;
};

class SceneManager {
 public:
  // Code-built scenes, mostly for tests and until content provides them.
  static void RegisterScene(const std::string& name, std::function<void(Scene&)> builder);
  // Forgets a code-built scene, so that a source's scene of that name is found again.
  static void UnregisterScene(const std::string& name);
  static void AddSource(SceneSource* source);
  static void RemoveSource(SceneSource* source);
  static bool HasScene(const std::string& name);

  // Queued; takes effect at the end of this frame. An unknown name is refused with a logged error.
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Queued; the operation is done at the end of the next frame.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static void UnloadScene(const std::string& name);
  // Loads now (outside the frame: start-up and tests).
  static bool LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

  static Scene* activeScene();
  static bool SetActiveScene(Scene* scene);
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  static Scene* GetSceneByName(const std::string& name);
  // Names of the scenes loaded so far, in load order, for the run.
  static const std::vector<std::string>& loadHistory();

  static Event<Scene*, LoadSceneMode>& sceneLoaded();
  static Event<Scene*, Scene*>& activeSceneChanged();
  static Event<Scene*>& sceneUnloaded();
};

}  // namespace eng

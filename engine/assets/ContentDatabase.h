#pragma once
// The content database: the program's read-only content (JSON under one root folder, by default the
// project's content/), one asset per file, addressed by its path under the root.
//
// - Data assets ("data/coins.json": {"type": "CountedObject", "fields": {...}}) are loaded once and
//   shared by identity: every load of a path returns the same object, alive until the database is
//   destroyed. An asset's OnCreate runs once, right after its fields are read (and after the assets
//   it refers to were created); OnDestroy runs for every loaded asset, in reverse load order, when
//   the database is destroyed.
// - Templates ("templates/...") are trees of objects outside every scene; Instantiate copies them.
//   FindTemplate finds one by its resource name, the path under templates/ without ".json" (a
//   manager's class name, or a resource path with its folder part and extension removed).
// - Scenes ("scenes/<name>.json") are served to SceneManager through Scenes() once installed.
// Every file format is described in content/README.md.
//
// Bad content is input, not a programmer's mistake: every fault is logged as one error line naming
// the file, the JSON path and what was expected (ContentError), and the load returns nullptr. A
// file that failed stays failed for the database's life (its error is not repeated). A load is
// whole or nothing: a template or scene that refers to a broken asset fails too.
//
// Main thread only. Background loads are completed by the per-frame poll (ContentPollSystem), not
// by other threads, so a run stays repeatable frame for frame.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentRequest.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

class ContentDatabase final : public ContentErrorSink, public ReferenceResolver {
 public:
  // Load: assets run their hooks and errors are logged. Check: nothing runs, errors are only listed
  // (Errors()); scenes are built outside every scene and dropped (see ContentCheck).
  enum class Mode { Load, Check };

  explicit ContentDatabase(std::string root = DefaultRoot(), Mode mode = Mode::Load);
  // Runs OnDestroy of the loaded assets, frees them and the templates, and uninstalls itself.
  ~ContentDatabase() override;
  ContentDatabase(const ContentDatabase&) = delete;
  ContentDatabase& operator=(const ContentDatabase&) = delete;

  // The project's content/ folder.
  static std::string DefaultRoot();
  // The installed database; when none is, a program-wide one over DefaultRoot() (made on first use).
  static ContentDatabase& Current();
  // Makes `db` (may be null) the current database and its scenes loadable by SceneManager.
  static void Install(ContentDatabase* db);

  const std::string& root() const { return _root; }
  // Changes the root; only before anything was loaded (asserts otherwise).
  void SetRoot(std::string root);

  // ---- data assets ----
  Asset* LoadAsset(const std::string& path);
  // nullptr (with an error) also when the file holds another type than T.
  template <class T>
  T* Load(const std::string& path);

  // ---- templates ----
  // The template's root object (detached: no hooks run on it; instantiate it to use it).
  GameObject* LoadTemplate(const std::string& path);
  // The template "templates/<name>.json", or nullptr without an error when there is no such file.
  GameObject* FindTemplate(const std::string& name);

  // ---- background loads ----
  // Queues a load of a data asset or template; the request completes at a later Poll.
  std::shared_ptr<ContentRequest> LoadAsync(const std::string& path);
  // Serves the oldest pending request. Called once per frame by ContentPollSystem.
  void Poll();
  size_t pendingRequests() const { return _requests.size(); }

  // ---- scenes ----
  bool HasScene(const std::string& name) const;
  // Builds the scene's root objects into `scene` (being built by the engine). False after logging
  // the errors when the scene cannot be built whole.
  bool BuildScene(const std::string& name, Scene& scene);
  SceneSource& scenes() { return _scenes; }

  // ---- faults ----
  // Every fault reported so far, in order.
  const std::vector<ContentError>& errors() const { return _errors; }
  void Report(ContentError error) override;

  // ---- used by the readers ----
  // Reference values in data asset files: a content path or null (objects by id only in trees).
  bool Resolve(const nlohmann::json& value, const TypeInfo& target, const std::string& file,
               const std::string& path, Object*& out) override;
  // A content path written in `file` at `path`: the asset or template root it names, loaded now.
  // Reports (naming the referring place) a bad path, a missing file, a scene, a reference cycle,
  // and a file that failed before.
  Object* LoadReferenced(const std::string& contentPath, const std::string& file, const std::string& path);
  // The parsed JSON of a loaded template (instances are built from it); nullptr when not loaded.
  const nlohmann::json* TemplateDocument(const std::string& path) const;
  Mode mode() const { return _mode; }

 private:
  class SceneSourceImpl final : public SceneSource {
   public:
    explicit SceneSourceImpl(ContentDatabase& db) : _db(db) {}
    bool Has(const std::string& name) const override { return _db.HasScene(name); }
    bool Build(const std::string& name, Scene& scene) override { return _db.BuildScene(name, scene); }

   private:
    ContentDatabase& _db;
  };

  friend class ContentCheck;
  // Parses a whole file; nullptr after reporting a missing, unreadable, oversized or bad JSON file.
  std::unique_ptr<nlohmann::json> ReadDocument(const std::string& path);
  bool Exists(const std::string& path) const;
  // Runs `build` with `path` on the loading stack. False when it failed or reported anything: the
  // path then stays failed.
  bool LoadWhole(const std::string& path, const std::function<bool()>& build);
  Asset* LoadAssetNow(const std::string& path);
  GameObject* LoadTemplateNow(const std::string& path);
  // Builds the scene file's roots, making each with `makeRoot`.
  bool BuildSceneWith(const std::string& name,
                      const std::function<GameObject*(const std::string&)>& makeRoot);
  std::string CycleText(const std::string& closing) const;

  std::string _root;
  Mode _mode;
  SceneSourceImpl _scenes{*this};

  std::vector<std::unique_ptr<Asset>> _assets;  // load order
  std::map<std::string, Asset*> _assetsByPath;
  std::map<std::string, std::unique_ptr<GameObject>> _templates;
  std::map<std::string, std::unique_ptr<nlohmann::json>> _templateDocs;
  std::set<std::string> _failed;
  std::vector<std::string> _loading;  // files being loaded now, outermost first: cycles close here
  std::vector<ContentError> _errors;
  std::vector<std::shared_ptr<ContentRequest>> _requests;
  bool _loadedAnything = false;
  bool _tearingDown = false;
};

class ContentValidated;
// Runs the object's content rules, reporting each issue to `db` under `fieldsPath` of `file`.
void ValidateContentOf(ContentValidated& object, ContentDatabase& db, const std::string& file,
                       const std::string& fieldsPath);

template <class T>
T* ContentDatabase::Load(const std::string& path) {
  Asset* a = LoadAsset(path);
  if (!a) return nullptr;
  if (T* t = dynamic_cast<T*>(a)) return t;
  Report({path, "/type",
          "expected a " + T::StaticType().fullName + ", the file holds a " + a->GetType().fullName});
  return nullptr;
}

}  // namespace eng

/*
 * Loads data assets, templates and scenes from JSON files under a content root and keeps the first
 * two by path, so a repeated request gives the same object. A load reads the document, fills the
 * object and, through references met on the way, loads other files recursively. Success is judged
 * by the error list: a file counts as loaded only if it added no error, and a failed one is
 * remembered so that it is not read again. The stack of paths being loaded exposes reference
 * cycles. At most one database is installed at a time, and its scenes are then offered to the
 * scene manager.
 */
#include "engine/assets/ContentDatabase.h"
#include "BuildPaths.h"

#include <algorithm>
#include <cassert>
#include <filesystem>

#include "engine/assets/ContentPath.h"
#include "engine/assets/ContentRoot.h"
#include "engine/assets/ContentValidation.h"
#include "engine/assets/ObjectTreeLoader.h"
#include "engine/core/Engine.h"

namespace eng {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {
// Returns a reference to the pointer itself, so Install can assign through it.
ContentDatabase*& Installed() {
  static ContentDatabase* installed = nullptr;
  return installed;
}

struct AssetHeader {
  std::string type;
  void Fields(FieldVisitor& v) { v("type", type); }
};

const char* KindName(ContentKind kind) {
  switch (kind) {
    case ContentKind::Template:
      return "a template";
    case ContentKind::Scene:
      return "a scene";
    default:
      return "a data asset";
  }
}
}  // namespace

ContentDatabase::ContentDatabase(std::string root, Mode mode) : _root(std::move(root)), _mode(mode) {}

ContentDatabase::~ContentDatabase() {
  // Set before the hooks below run, so that LoadWhole refuses any new load they ask for and the
  // containers do not grow during teardown.
  _tearingDown = true;
  if (Installed() == this) Install(nullptr);
  _requests.clear();
  _templates.clear();
  // OnCreate runs in Load mode only, so OnDestroy is paired with it here. All hooks run before the
  // first asset is freed, so a hook can still reach the other assets.
  if (_mode == Mode::Load)
    for (auto it = _assets.rbegin(); it != _assets.rend(); ++it) (*it)->OnDestroy();
  while (!_assets.empty()) _assets.pop_back();  // reverse load order
}

std::string ContentDatabase::DefaultRoot() {
  return BRUMLO_SOURCE_DIR "/content";
}

ContentDatabase& ContentDatabase::Current() {
  // The fallback is installed when no other database is. If it is later uninstalled, the next call
  // installs the same object again, with what it had loaded.
  if (ContentDatabase* db = Installed()) return *db;
  // Kept to the end of the program and never destroyed: static destruction order across files is
  // unknown, and its assets must outlive every user.
  static ContentDatabase* fallback = new ContentDatabase();
  Install(fallback);
  return *fallback;
}

void ContentDatabase::Install(ContentDatabase* db) {
  // The old scene source is withdrawn before the pointer changes, so two databases are not
  // registered at once. Passing null leaves none installed.
  if (ContentDatabase* old = Installed()) SceneManager::RemoveSource(&old->_scenes);
  Installed() = db;
  if (db) SceneManager::AddSource(&db->_scenes);
}

void ContentDatabase::SetRoot(std::string root) {
  // Loaded objects are stored by relative path, so after a change of root the old root's content
  // would be returned for the new one. The assert is absent in builds with NDEBUG.
  assert(!_loadedAnything &&
         "ContentDatabase::SetRoot: set the root before loading anything (or use a new database)");
  _root = std::move(root);
}

void ValidateContentOf(ContentValidated& object, ContentDatabase& db, const std::string& file,
                       const std::string& fieldsPath) {
  // Turns a rule's field name into a full error position: with base "/fields", the field "speed"
  // is reported at "/fields/speed" and an empty field at "/fields". It holds references to the
  // arguments, so it must not be kept beyond this call.
  struct Issues final : ContentIssues {
    ContentDatabase& db;
    const std::string& file;
    const std::string& base;
    Issues(ContentDatabase& d, const std::string& f, const std::string& b) : db(d), file(f), base(b) {}
    void Report(const std::string& field, const std::string& message) override {
      db.Report({file, field.empty() ? base : base + "/" + field, message});
    }
    ContentDatabase& database() override { return db; }
  } issues(db, file, fieldsPath);
  object.ValidateContent(issues);
}

// Every fault has to pass through here, in both modes: LoadWhole and BuildSceneWith detect failure
// by the growth of _errors. Only the logging depends on the mode.
void ContentDatabase::Report(ContentError error) {
  if (_mode == Mode::Load) Debug::LogError(error.ToString());
  _errors.push_back(std::move(error));
}

bool ContentDatabase::Exists(const std::string& path) const {
  return static_cast<bool>(ContentRoot(_root).Find(path));
}

// Returns null after reporting the reason, so callers need no message of their own.
std::unique_ptr<json> ContentDatabase::ReadDocument(const std::string& path) {
  std::string problem;
  std::optional<std::string> text = ContentRoot(_root).Read(path, problem);
  if (!text) {
    Report({path, "", problem == FILE_MISSING ? "no such file under the content root " + _root : problem});
    return nullptr;
  }
  try {
    return std::make_unique<json>(json::parse(*text));
  } catch (const json::exception& e) {
    std::string what = e.what();
    // The JSON library starts its messages with a bracketed identifier; the text after "] " is
    // what a content author can use.
    if (auto p = what.find("] "); p != std::string::npos) what = what.substr(p + 2);
    Report({path, "", "bad JSON: " + what});
    return nullptr;
  }
}

// With a, b and c being loaded and b asked for again, the text is "b -> c -> b"; entries before
// the repeated path are not part of the cycle.
std::string ContentDatabase::CycleText(const std::string& closing) const {
  auto it = std::find(_loading.begin(), _loading.end(), closing);
  std::string text;
  for (; it != _loading.end(); ++it) text += *it + " -> ";
  return text + closing;
}

// ---- data assets -----------------------------------------------------------------------------------
Asset* ContentDatabase::LoadAsset(const std::string& path) {
  // A stored asset is returned before anything is checked. A path that failed earlier gives null
  // without a second report, while a malformed path is not remembered and is reported on each
  // call.
  if (auto it = _assetsByPath.find(path); it != _assetsByPath.end()) return it->second;
  if (_failed.count(path)) return nullptr;
  if (!ContentPath::IsValid(path)) {
    Report({path, "",
            "not a content path: expected a relative path inside the content root ending in \".json\""});
    return nullptr;
  }
  if (ContentPath::KindOf(path) != ContentKind::DataAsset) {
    Report({path, "",
            std::string("expected a data asset, this path names ") + KindName(ContentPath::KindOf(path))});
    return nullptr;
  }
  return LoadAssetNow(path);
}

// Runs build with path on the loading stack and accepts the result only if no error was added
// meanwhile. This includes errors from files loaded inside build, so a broken dependency also
// fails the file that refers to it. A refusal during teardown does not mark the path as failed.
bool ContentDatabase::LoadWhole(const std::string& path, const std::function<bool()>& build) {
  if (_tearingDown) return false;  // a destruction hook asking for content gets none
  _loadedAnything = true;
  const size_t before = _errors.size();
  _loading.push_back(path);
  bool built = build();
  _loading.pop_back();
  if (built && _errors.size() == before) return true;
  _failed.insert(path);
  return false;
}

// The asset is held outside the build step, so one that was created but has faults in its fields
// is destroyed on return and never stored.
Asset* ContentDatabase::LoadAssetNow(const std::string& path) {
  std::unique_ptr<Asset> asset;
  bool whole = LoadWhole(path, [&] {
    auto doc = ReadDocument(path);
    if (!doc) return false;
    AssetHeader header;
    JsonFieldReader reader(path, *this, *this);
    if (!reader.Read(*doc, "", "a data asset file", [&](FieldVisitor& v) { header.Fields(v); }, {"fields"}))
      return false;
    const TypeInfo* type = TypeInfo::Find(header.type);
    // Tested first, so a missing or empty type gets its own message and not the one for an unknown
    // type.
    if (header.type.empty()) {
      Report({path, "", "expected a member \"type\" naming a data asset type"});
    } else if (!type) {
      Report({path, "/type", "unknown data asset type \"" + header.type + "\""});
    } else if (type->kind != TypeKind::Asset || !type->factory) {
      Report({path, "/type",
              "expected a data asset type that can be created, \"" + header.type + "\" is " +
                  (type->kind == TypeKind::Asset ? "abstract" : "not a data asset type")});
    } else {
      // The cast relies on the kind test in the branch above, which let only asset types through.
      asset.reset(static_cast<Asset*>(type->factory().release()));
      asset->name = ContentPath::Stem(path);
      asset->path = path;
      if (auto fields = doc->find("fields"); fields != doc->end())
        reader.Read(*fields, "/fields", type->fullName, [&](FieldVisitor& v) { asset->VisitFields(v); });
      // Rules run after the fields are read, since they judge the finished values.
      if (auto* rules = dynamic_cast<ContentValidated*>(asset.get()))
        ValidateContentOf(*rules, *this, path, "/fields");
    }
    return asset != nullptr;
  });
  if (!whole) return nullptr;
  Asset* raw = asset.get();
  // Assets referred to by fields were stored while those fields were read, so _assets holds
  // dependencies before their users and the reverse teardown frees users first. Storing also
  // precedes OnCreate, so a hook that asks for this path gets the stored asset and does not start
  // a second load.
  _assets.push_back(std::move(asset));
  _assetsByPath[path] = raw;
  if (_mode == Mode::Load) raw->OnCreate();
  return raw;
}

// ---- templates -------------------------------------------------------------------------------------
GameObject* ContentDatabase::LoadTemplate(const std::string& path) {
  if (auto it = _templates.find(path); it != _templates.end()) return it->second.get();
  if (_failed.count(path)) return nullptr;
  if (!ContentPath::IsValid(path) || ContentPath::KindOf(path) != ContentKind::Template) {
    Report({path, "", "not a template path: expected \"templates/<name>.json\" inside the content root"});
    return nullptr;
  }
  // A template still being built is in neither _templates nor _failed, so without this test a
  // request for it would recurse without end.
  if (std::find(_loading.begin(), _loading.end(), path) != _loading.end()) {
    Report({path, "", "reference cycle: " + CycleText(path)});
    return nullptr;
  }
  return LoadTemplateNow(path);
}

GameObject* ContentDatabase::LoadTemplateNow(const std::string& path) {
  std::unique_ptr<GameObject> root;
  std::unique_ptr<json> doc;
  bool whole = LoadWhole(path, [&] {
    doc = ReadDocument(path);
    if (!doc) return false;
    root = Engine::CreateDetached(ContentPath::Stem(path));
    ObjectTreeLoader loader(*this);
    ObjectTreeLoader::Scope& scope = loader.NewScope(path, false);
    scope.roots.push_back(root.get());
    loader.Populate(*root, *doc, scope, "");
    // Finish runs inside the build step, so errors it reports still count against this template
    // while its path is on the loading stack.
    return loader.Finish();
  });
  if (!whole) return nullptr;
  // The document is kept only for a template that loaded whole, so TemplateDocument has an entry
  // exactly for those.
  _templateDocs[path] = std::move(doc);
  GameObject* raw = root.get();
  _templates[path] = std::move(root);
  return raw;
}

// A quiet lookup: a name without a file gives null and no error. A file that exists but is broken
// is reported on the first call and gives null silently afterwards.
GameObject* ContentDatabase::FindTemplate(const std::string& name) {
  const std::string path = "templates/" + name + ".json";
  if (auto it = _templates.find(path); it != _templates.end()) return it->second.get();
  if (!ContentPath::IsValid(path) || _failed.count(path) || !Exists(path)) return nullptr;
  return LoadTemplate(path);
}

const json* ContentDatabase::TemplateDocument(const std::string& path) const {
  auto it = _templateDocs.find(path);
  return it == _templateDocs.end() ? nullptr : it->second.get();
}

// ---- references ------------------------------------------------------------------------------------
Object* ContentDatabase::LoadReferenced(const std::string& target, const std::string& file,
                                        const std::string& path) {
  // Faults of the reference itself are reported at the place that refers, given by file and path,
  // not at the target.
  if (!ContentPath::IsValid(target)) {
    Report({file, path,
            "expected a content path (\"data/name.json\", relative to the content root), found \"" + target +
                "\""});
    return nullptr;
  }
  ContentKind kind = ContentPath::KindOf(target);
  if (kind == ContentKind::Scene) {
    Report({file, path, "expected a data asset or a template, \"" + target + "\" is a scene"});
    return nullptr;
  }
  if (auto it = _assetsByPath.find(target); it != _assetsByPath.end()) return it->second;
  if (auto it = _templates.find(target); it != _templates.end()) return it->second.get();
  // If a refers to b and b back to a, the stack is a, b when a is met again. The error is reported
  // in b, b fails, and a fails with it.
  if (std::find(_loading.begin(), _loading.end(), target) != _loading.end()) {
    Report({file, path, "reference cycle: " + CycleText(target)});
    return nullptr;
  }
  // Reported again for each reference, because the new error is what makes the referring file fail
  // too.
  if (_failed.count(target)) {
    Report(
        {file, path, "refers to \"" + target + "\", which failed to load (its errors were reported before)"});
    return nullptr;
  }
  // Checked before loading, so a missing target is reported where it is referred to and does not
  // enter _failed.
  if (!Exists(target)) {
    Report({file, path, "dangling reference: no content file \"" + target + "\""});
    return nullptr;
  }
  return kind == ContentKind::Template ? static_cast<Object*>(LoadTemplateNow(target)) : LoadAssetNow(target);
}

bool ContentDatabase::Resolve(const json& value, const TypeInfo& target, const std::string& file,
                              const std::string& path, Object*& out) {
  out = nullptr;
  // null is a valid reference: the result is true with out null, so callers must tell failure by
  // the return value and not by out.
  if (value.is_null()) return true;
  if (!value.is_string()) {
    Report({file, path,
            "expected a reference (a content path, \"#id\", \"/object/path\" or null), found " +
                JsonFieldReader::Describe(value)});
    return false;
  }
  const auto& s = value.get_ref<const std::string&>();
  if (s.starts_with("#") || s.starts_with("/")) {
    Report({file, path,
            "expected a content path (a data asset has no objects to refer to), found \"" + s + "\""});
    return false;
  }
  Object* o = LoadReferenced(s, file, path);
  if (!o) return false;
  // Gives null when the loaded object does not suit the wanted type, which is an error here even
  // though the load itself succeeded.
  out = ObjectTreeLoader::FitTarget(o, target);
  if (!out) {
    Report({file, path,
            "expected a reference to " + target.fullName + ", \"" + s + "\" is a " + o->GetType().fullName});
    return false;
  }
  return true;
}

// ---- background loads ------------------------------------------------------------------------------
std::shared_ptr<ContentRequest> ContentDatabase::LoadAsync(const std::string& path) {
  // Nothing is read yet; even a path that is already loaded waits for its turn in Poll.
  auto request = std::make_shared<ContentRequest>();
  request->path = path;
  _requests.push_back(request);
  return request;
}

// Handles one request per call, oldest first, and the load runs to its end inside the call.
void ContentDatabase::Poll() {
  if (_requests.empty()) return;
  // Taken off the queue first: a hook run by the load may queue another request.
  std::shared_ptr<ContentRequest> request = _requests.front();
  _requests.erase(_requests.begin());
  Object* o = ContentPath::KindOf(request->path) == ContentKind::Template
                  ? static_cast<Object*>(LoadTemplate(request->path))
                  : LoadAsset(request->path);
  request->result.Reset(o);
  // Set last, so a finished request already has its result. It is also set after a failed load,
  // where the object is null.
  request->isDone = true;
}

// ---- scenes ----------------------------------------------------------------------------------------
bool ContentDatabase::HasScene(const std::string& name) const {
  // Tests only that the file exists; a scene with faults still counts as present.
  const std::string path = "scenes/" + name + ".json";
  return ContentPath::IsValid(path) && Exists(path);
}

bool ContentDatabase::BuildScene(const std::string& name, Scene& scene) {
  return BuildSceneWith(name, [&](const std::string& n) { return scene.CreateObject(n); });
}

// Scenes are not stored: each call reads the file and builds anew. Objects made before an error
// stay with whoever supplied makeRoot, so a false result does not mean that nothing was created.
// makeRoot must not return null, as its result is dereferenced.
bool ContentDatabase::BuildSceneWith(const std::string& name,
                                     const std::function<GameObject*(const std::string&)>& makeRoot) {
  const std::string path = "scenes/" + name + ".json";
  if (!ContentPath::IsValid(path)) {
    Report({path, "", "not a scene name: \"" + name + "\""});
    return false;
  }
  _loadedAnything = true;
  const size_t before = _errors.size();
  auto doc = ReadDocument(path);
  if (!doc) return false;
  if (!doc->is_array()) {
    Report({path, "", "expected a list of scene objects, found " + JsonFieldReader::Describe(*doc)});
    return false;
  }
  ObjectTreeLoader loader(*this);
  ObjectTreeLoader::Scope& scope = loader.NewScope(path, true);
  for (size_t i = 0; i < doc->size(); ++i) {
    GameObject* root = makeRoot("GameObject");
    scope.roots.push_back(root);
    // The index becomes the error position, so faults in the third object are reported under "/2".
    loader.Populate(*root, (*doc)[i], scope, "/" + std::to_string(i));
  }
  // Finish has to come first: it can report errors of its own, and the count is compared after it.
  return loader.Finish() && _errors.size() == before;
}

}  // namespace eng

#pragma once
// Builds trees of scene objects from JSON: template files, the root objects of scene files, and
// template instances inside either. A node is
//   {"name": "Coin", "tag": "Pickup", "layer": 3, "active": true, "id": "coin",
//    "transform": {"position": [x, y, z], "rotation": degrees, "scale": [x, y]},
//    "components": [{"type": "Spinner", "id": "spin", "fields": {...}}],
//    "children": [node, ...]}
// or a template instance
//   {"template": "templates/Coin.json", "name": ..., "tag": ..., "layer": ..., "active": ...,
//    "id": ..., "transform": {...},
//    "overrides": [{"object": "/Body", "type": "Spinner", "fields": {...}}]}
// where every key but "template" is optional and changes only what it names.
//
// Reference fields inside a tree name objects of the same file: "#id" (an object's or a
// component's id) or "/A/B" (by names: in a template from its root, "/" being the root itself; in a
// scene from a root object's name). A reference to a component type through an object takes the
// object's first component of that type. Content paths name assets and templates.
//
// Building is two passes: every object and component first, then every component's fields, so a
// reference may point forward. No hooks run: the objects are detached or in a scene being built.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/JsonFieldReader.h"
#include "engine/core/GameObject.h"

namespace eng {

class ContentDatabase;

class ObjectTreeLoader final : public ReferenceResolver {
 public:
  // Trees deeper than this are refused (content is input: no unbounded recursion).
  static constexpr int MAX_DEPTH = 64;
  // Template instances multiply: a few instances of instances of instances could ask for billions of
  // objects. One load builds at most this many.
  static constexpr size_t MAX_OBJECTS = 100000;

  explicit ObjectTreeLoader(ContentDatabase& db);

  // The objects of one file share one space of ids and paths.
  struct Scope {
    std::string file;
    std::map<std::string, Object*> ids;
    std::vector<GameObject*> roots;
    bool namedRoots = false;  // a scene: paths start with a root's name
  };
  Scope& NewScope(const std::string& file, bool namedRoots);

  // Fills `object` (already made and placed) from `node`, at JSON path `path` of scope.file.
  void Populate(GameObject& object, const nlohmann::json& node, Scope& scope, const std::string& path,
                int depth = 0);
  // Pass two: reads the fields of every component made. True when nothing was reported since this
  // loader was made.
  bool Finish();

  bool Resolve(const nlohmann::json& value, const TypeInfo& target, const std::string& file,
               const std::string& path, Object*& out) override;

  // `o`, or what fits `target` through it (a component of an object, a component's object).
  static Object* FitTarget(Object* o, const TypeInfo& target);

 private:
  struct PendingFields {
    Component* component;
    const nlohmann::json* fields;
    Scope* scope;
    std::string path;
  };
  void Fail(const std::string& file, const std::string& path, const std::string& message);
  void PopulateInstance(GameObject& object, const nlohmann::json& node, Scope& scope, const std::string& path,
                        int depth);
  // name, tag, layer, active, id and transform; `structural` are the keys the caller reads.
  void ReadHeader(GameObject& object, const nlohmann::json& node, Scope& scope, const std::string& path,
                  std::initializer_list<std::string_view> structural);
  void ReadComponents(GameObject& object, const nlohmann::json& list, Scope& scope, const std::string& path);
  void ReadOverrides(GameObject& root, const nlohmann::json& list, Scope& scope, const std::string& path);
  // Calls each(entry, entryPath) for every object of `list`, reporting a list that is not one and
  // entries that are not objects ("component", "override" name them).
  template <class F>
  void ForEachEntry(const nlohmann::json& list, Scope& scope, const std::string& path, const char* what,
                    F&& each);
  // Queues the entry's "fields", when it has them, for pass two.
  void QueueFields(Component& c, const nlohmann::json& entry, Scope& scope, const std::string& path);
  void AddId(Scope& scope, const std::string& id, Object& o, const std::string& path);
  GameObject* FindByPath(const Scope& scope, const std::string& path) const;

  ContentDatabase& _db;
  std::vector<std::unique_ptr<Scope>> _scopes;
  std::vector<PendingFields> _pending;
  Scope* _current = nullptr;  // the scope whose fields are being read
  size_t _errorsAtStart;
  size_t _objects = 0;
};

}  // namespace eng

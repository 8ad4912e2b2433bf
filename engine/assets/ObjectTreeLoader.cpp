/*
 * Turns a JSON node into a GameObject subtree, then fills component fields. Populate recurses
 * through children and hands template nodes to PopulateInstance, which populates the same object
 * from the template's document before applying the instance's header and overrides. Meanwhile
 * _pending collects field blocks in creation order, each tied to the Scope whose ids and roots its
 * references use. Finish must come after the Populate calls: it replays _pending, with Resolve
 * called back for references, and then runs the content rules. Errors go to the shared database
 * and building continues past them.
 */
#include "engine/assets/ObjectTreeLoader.h"

#include <cassert>
#include <map>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/ContentValidation.h"
#include "engine/core/Engine.h"

namespace eng {

using nlohmann::json;

namespace {
struct TransformData {
  Vec3 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  void Fields(FieldVisitor& v) {
    v("position", position);
    v("rotation", rotation);
    v("scale", scale);
  }
};
// ReadHeader overwrites these defaults with the object's current values before reading, so an
// absent key leaves the object as it was rather than resetting it to layer 0 or scale 1.
struct NodeHeader {
  std::string name, tag, id;
  int layer = 0;
  bool active = true;
  TransformData transform;
  void Fields(FieldVisitor& v) {
    v("name", name);
    v("tag", tag);
    v("layer", layer);
    v("active", active);
    v("id", id);
    v("transform", transform);
  }
};
struct ComponentEntry {
  std::string type, id;
  void Fields(FieldVisitor& v) {
    v("type", type);
    v("id", id);
  }
};
struct OverrideEntry {
  // An override that has no "object" key targets the root of the instance, because the path starts
  // as "/".
  std::string object = "/", type;
  void Fields(FieldVisitor& v) {
    v("object", object);
    v("type", type);
  }
};
std::string Index(const std::string& path, size_t i) {
  return path + "/" + std::to_string(i);
}
}  // namespace

// The error count is captured here so that Finish can tell errors added during this load from
// those already in the database.
ObjectTreeLoader::ObjectTreeLoader(ContentDatabase& db) : _db(db), _errorsAtStart(db.errors().size()) {}

ObjectTreeLoader::Scope& ObjectTreeLoader::NewScope(const std::string& file, bool namedRoots) {
  // Scopes are allocated separately because _pending and callers hold references to them; growing
  // the vector moves the owning pointers, not the scopes.
  _scopes.push_back(std::make_unique<Scope>());
  _scopes.back()->file = file;
  _scopes.back()->namedRoots = namedRoots;
  return *_scopes.back();
}

void ObjectTreeLoader::Fail(const std::string& file, const std::string& path, const std::string& message) {
  _db.Report({file, path, message});
}

void ObjectTreeLoader::Populate(GameObject& object, const json& node, Scope& scope, const std::string& path,
                                int depth) {
  // The starting object has depth 0, so depth 64 is still built and 65 is refused. Entering a
  // template also costs a level, so chains of templates are bounded too.
  if (depth > MAX_DEPTH)
    return Fail(scope.file, path, "objects nest deeper than " + std::to_string(MAX_DEPTH) + " levels");
  if (++_objects > MAX_OBJECTS) {
    // Said once: the rest of the tree is not built.
    if (_objects == MAX_OBJECTS + 1)
      Fail(_scopes.front()->file, "",
           "more than " + std::to_string(MAX_OBJECTS) + " objects in one load (template instances included)");
    return;
  }
  if (!node.is_object())
    return Fail(scope.file, path,
                "expected an object (a scene object), found " + JsonFieldReader::Describe(node));
  // A template node takes its components and children from the template's document, so this branch
  // leaves before either key is read here.
  if (node.contains("template")) return PopulateInstance(object, node, scope, path, depth);
  ReadHeader(object, node, scope, path, {"components", "children"});
  if (auto it = node.find("components"); it != node.end())
    ReadComponents(object, *it, scope, path + "/components");
  auto children = node.find("children");
  if (children == node.end()) return;
  if (!children->is_array())
    return Fail(scope.file, path + "/children",
                "expected a list of scene objects, found " + JsonFieldReader::Describe(*children));
  for (size_t i = 0; i < children->size(); ++i) {
    auto child = Engine::CreateDetached("GameObject");
    GameObject* raw = child.get();
    // The parent takes ownership before the child is filled, so raw stays valid during the
    // recursion and the child is already in its place in the tree.
    object.AdoptDetachedChild(std::move(child));
    Populate(*raw, (*children)[i], scope, Index(path + "/children", i), depth + 1);
  }
}

void ObjectTreeLoader::PopulateInstance(GameObject& object, const json& node, Scope& scope,
                                        const std::string& path, int depth) {
  // Populate calls this only after finding the key, so the iterator can be dereferenced without a
  // check.
  const json& t = *node.find("template");
  const std::string tpath = path + "/template";
  // The type test must come first: get_ref throws when the value is not a string.
  if (!t.is_string() || ContentPath::KindOf(t.get_ref<const std::string&>()) != ContentKind::Template)
    return Fail(
        scope.file, tpath,
        "expected the path of a template (\"templates/....json\"), found " + JsonFieldReader::Describe(t));
  const std::string& templatePath = t.get_ref<const std::string&>();
  // On failure the object stays in the tree as it was made, without the instance's header, id or
  // overrides.
  if (!_db.LoadReferenced(templatePath, scope.file, tpath)) return;
  const json* doc = _db.TemplateDocument(templatePath);
  assert(doc && "a loaded template keeps its document");
  // The instance is built from the template's own file, with its own ids; then the instance's keys
  // change what they name.
  Scope& inner = NewScope(templatePath, false);
  inner.roots.push_back(&object);
  // This is a fallback name: a "name" in the template replaces it, and one in the instance
  // replaces that.
  object.name = ContentPath::Stem(templatePath);
  Populate(object, *doc, inner, "", depth + 1);
  // This second header pass starts from what the template set. If the template gives layer 3 and
  // the instance only a name, layer 3 is kept. The instance's id goes into the outer scope, so one
  // object can have an id in both files.
  ReadHeader(object, node, scope, path, {"template", "overrides"});
  if (auto it = node.find("overrides"); it != node.end())
    ReadOverrides(object, *it, scope, path + "/overrides");
}

void ObjectTreeLoader::ReadHeader(GameObject& object, const json& node, Scope& scope, const std::string& path,
                                  std::initializer_list<std::string_view> structural) {
  NodeHeader h;
  h.name = object.name;
  h.tag = object.tag;
  h.layer = object.layer();
  h.active = object.activeSelf();
  const Transform& tr = object.transform();
  h.transform = {tr.localPosition(), tr.localRotation(), tr.localScale()};
  // Values the reader refused keep the object's own, so the rest still applies (and an id still
  // registers, sparing its users a second error).
  JsonFieldReader reader(scope.file, *this, _db);
  reader.Read(
      node, path, "a scene object", [&](FieldVisitor& v) { h.Fields(v); }, structural);
  // A bad layer, such as 32 or -1, is reported and the object keeps its current one; the other
  // header values are still applied.
  if (h.layer < 0 || h.layer > 31)
    Fail(scope.file, path + "/layer", "expected a layer from 0 to 31, found " + std::to_string(h.layer));
  else
    object.SetLayer(h.layer);
  object.name = h.name;
  object.tag = h.tag;
  object.SetActive(h.active);
  Transform& t = object.transform();
  t.SetLocalPosition(h.transform.position);
  t.SetLocalRotation(h.transform.rotation);
  t.SetLocalScale(h.transform.scale);
  if (!h.id.empty()) AddId(scope, h.id, object, path);
}

void ObjectTreeLoader::ReadComponents(GameObject& object, const json& list, Scope& scope,
                                      const std::string& path) {
  ForEachEntry(list, scope, path, "component", [&](const json& e, const std::string& epath) {
    ComponentEntry entry;
    JsonFieldReader reader(scope.file, *this, _db);
    reader.Read(e, epath, "a component", [&](FieldVisitor& v) { entry.Fields(v); }, {"fields"});
    const TypeInfo* type = TypeInfo::Find(entry.type);
    // A missing type is tested before the lookup result, so it gets its own message at the entry's
    // path instead of being called an unknown type.
    if (entry.type.empty())
      return Fail(scope.file, epath, "expected a member \"type\" naming a component type");
    if (!type) return Fail(scope.file, epath + "/type", "unknown component type \"" + entry.type + "\"");
    if (type->kind != TypeKind::Component || !type->factory)
      return Fail(scope.file, epath + "/type",
                  "expected a component type that can be created, \"" + entry.type + "\" is " +
                      (type->kind == TypeKind::Component ? "abstract" : "not a component type"));
    std::unique_ptr<Object> made = type->factory();
    // The static_cast relies on the kind check above. Ownership passes from the Object pointer to
    // a Component pointer, and c is only borrowed from then on.
    Component* c =
        object.AttachComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    if (!c) return;
    if (!entry.id.empty()) AddId(scope, entry.id, *c, epath);
    QueueFields(*c, e, scope, epath);
  });
}

template <class F>
void ObjectTreeLoader::ForEachEntry(const json& list, Scope& scope, const std::string& path, const char* what,
                                    F&& each) {
  // A value that is not a list gives one error and no calls. A bad entry is reported at its own
  // index, such as "/components/2", and the entries after it are still visited.
  if (!list.is_array())
    return Fail(scope.file, path,
                std::string("expected a list (of ") + what + "s), found " + JsonFieldReader::Describe(list));
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string epath = Index(path, i);
    if (list[i].is_object())
      each(list[i], epath);
    else
      Fail(scope.file, epath,
           std::string("expected an object (a ") + what + "), found " + JsonFieldReader::Describe(list[i]));
  }
}

void ObjectTreeLoader::QueueFields(Component& c, const json& entry, Scope& scope, const std::string& path) {
  // Queued also without fields: content rules (ContentValidated) run for every component.
  auto fields = entry.find("fields");
  // The queue keeps a pointer into the JSON, not a copy, so the document must stay alive and
  // unchanged until Finish has run.
  _pending.push_back({&c, fields != entry.end() ? &*fields : nullptr, &scope, path + "/fields"});
}

void ObjectTreeLoader::ReadOverrides(GameObject& root, const json& list, Scope& scope,
                                     const std::string& path) {
  ForEachEntry(list, scope, path, "override", [&](const json& e, const std::string& epath) {
    OverrideEntry entry;
    JsonFieldReader reader(scope.file, *this, _db);
    reader.Read(e, epath, "an override", [&](FieldVisitor& v) { entry.Fields(v); }, {"fields"});
    // A temporary scope with unnamed roots makes "/" mean this instance, even when the surrounding
    // file is a scene whose paths start with a root's name.
    Scope within;
    within.roots.push_back(&root);
    // FindByPath drops the first character without looking at it, so the slash is checked here.
    GameObject* target = entry.object.starts_with("/") ? FindByPath(within, entry.object) : nullptr;
    if (!target)
      return Fail(
          scope.file, epath + "/object",
          "expected the path of an object of the instance (\"/\" or \"/Child/Grandchild\"), found \"" +
              entry.object + "\"");
    const TypeInfo* type = TypeInfo::Find(entry.type);
    Component* c = type ? target->GetComponent(*type) : nullptr;
    if (!c)
      return Fail(scope.file, epath + "/type",
                  "expected the type of a component on " + target->name + ", found \"" + entry.type + "\"");
    // The outer scope is queued, so references in an override resolve against the file that wrote
    // it, not the template. Being queued after the template's own entries, its fields are read
    // later and win.
    QueueFields(*c, e, scope, epath);
  });
}

void ObjectTreeLoader::AddId(Scope& scope, const std::string& id, Object& o, const std::string& path) {
  // emplace does not replace an existing entry, so after a duplicate the id still refers to its
  // first holder.
  if (!scope.ids.emplace(id, &o).second)
    Fail(scope.file, path + "/id", "the id \"" + id + "\" is used twice in this file");
}

GameObject* ObjectTreeLoader::FindByPath(const Scope& scope, const std::string& path) const {
  // The path must not be empty, since substr(1) would throw; callers check for the leading slash
  // first.
  std::string rest = path.substr(1);
  GameObject* root = nullptr;
  if (scope.namedRoots) {
    // In a scene, "/Level/Door/Handle" splits into first "Level" and rest "Door/Handle", while
    // "/Level" leaves rest empty and yields the root itself. If roots share a name, the first one
    // added is taken.
    std::string first = rest.substr(0, rest.find('/'));
    rest = first.size() < rest.size() ? rest.substr(first.size() + 1) : "";
    for (GameObject* r : scope.roots)
      if (r->name == first) {
        root = r;
        break;
      }
  } else if (!scope.roots.empty()) {
    root = scope.roots.front();
  }
  if (!root || rest.empty()) return root;
  Transform* t = root->transform().Find(rest);
  return t ? &t->gameObject() : nullptr;
}

Object* ObjectTreeLoader::FitTarget(Object* o, const TypeInfo& target) {
  // A direct match is preferred to a conversion, and null passes through. A component is never
  // exchanged for a sibling component: that case ends in null.
  if (!o || o->GetType().IsA(target)) return o;
  if (auto* g = dynamic_cast<GameObject*>(o); g && target.kind == TypeKind::Component)
    return g->GetComponent(target);
  if (auto* c = dynamic_cast<Component*>(o); c && GameObject::StaticType().IsA(target))
    return &c->gameObject();
  return nullptr;
}

bool ObjectTreeLoader::Resolve(const json& value, const TypeInfo& target, const std::string& file,
                               const std::string& path, Object*& out) {
  // _current is set only while Finish reads fields. Outside that, and for values that are not
  // strings, the database resolves the reference.
  if (!value.is_string() || !_current) return _db.Resolve(value, target, file, path, out);
  const auto& s = value.get_ref<const std::string&>();
  Object* o = nullptr;
  if (s.starts_with("#")) {
    auto it = _current->ids.find(s.substr(1));
    if (it == _current->ids.end()) {
      Fail(file, path,
           "dangling reference: no object or component has the id \"" + s.substr(1) + "\" in this file");
      return false;
    }
    o = it->second;
  } else if (s.starts_with("/")) {
    o = FindByPath(*_current, s);
    if (!o) {
      Fail(file, path, "dangling reference: no object at \"" + s + "\" in this file");
      return false;
    }
  } else {
    return _db.Resolve(value, target, file, path, out);
  }
  // The object was found but may be of the wrong type, so a null here is a type mismatch and is
  // reported differently from a dangling reference.
  out = FitTarget(o, target);
  if (!out) {
    Fail(file, path,
         "expected a reference to " + target.fullName + ", \"" + s + "\" is a " + o->GetType().fullName +
             (target.kind == TypeKind::Component ? " without one" : ""));
    return false;
  }
  return true;
}

bool ObjectTreeLoader::Finish() {
  for (size_t i = 0; i < _pending.size(); ++i) {
    PendingFields& p = _pending[i];
    if (!p.fields) continue;
    // Neighbouring entries can come from different files, so the scope is switched for each one;
    // otherwise "#id" would be looked up among another file's ids.
    _current = p.scope;
    JsonFieldReader reader(p.scope->file, *this, _db);
    reader.Read(*p.fields, p.path, p.component->GetType().fullName,
                [&](FieldVisitor& v) { p.component->VisitFields(v); });
  }
  // Clearing this sends later Resolve calls back to the database.
  _current = nullptr;
  // Content rules, once every field of the file is read; the last entry of a component (an override)
  // names the place.
  std::map<Component*, size_t> lastEntry;
  // Later indexes overwrite earlier ones. For a component queued at 2 and overridden at 7, the map
  // holds 7, so the loop below skips 2 and validates once, reporting at the override's file and
  // path.
  for (size_t i = 0; i < _pending.size(); ++i) lastEntry[_pending[i].component] = i;
  for (size_t i = 0; i < _pending.size(); ++i) {
    PendingFields& p = _pending[i];
    if (lastEntry[p.component] != i) continue;
    if (auto* rules = dynamic_cast<ContentValidated*>(p.component))
      ValidateContentOf(*rules, _db, p.scope->file, p.path);
  }
  // The comparison covers the whole database, so errors added to it by template loading also make
  // the result false.
  return _db.errors().size() == _errorsAtStart;
}

}  // namespace eng

/*
 * Keeps the object tree, its active flags and its components consistent, and searches the loaded
 * scenes by name or tag. A change is written to the object's own fields first; then, for an object
 * in a scene, the current engine is told, and it runs the hooks that follow. Ownership sits in the
 * parent's child list or the scene's root list, while sibling order sits in the transform, so both
 * have to agree. A move takes the object out with ReleaseFromOwner while the old parent is still
 * set, and puts it back with AdoptIntoOwner once the new one is.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"

namespace eng {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
  // Children go first; components after, so a component's destructor may still see its object.
  _ownedChildren.clear();
  _components.clear();
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("Layer " + std::to_string(layer) + " of " + name + " is outside 0..31; kept " +
                    std::to_string(_layer));
    return;
  }
  if (layer == _layer) return;
  _layer = layer;
  if (_inScene)
    if (Engine* e = Engine::TryCurrent()) e->NotifyLayerChanged(*this);
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;  // a hook that repeats the change does nothing
  _activeSelf = active;
  // A root has no parent to hold it back, so it counts as having an active one.
  bool parentActive = !_transform.parent() || _transform.parent()->gameObject()._activeInHierarchy;
  // Outside a scene only the object's own flag is kept; the hierarchy flag stays false and no hook
  // runs.
  if (!_inScene) {
    _activeInHierarchy = false;
    return;
  }
  // The flags of the whole subtree are settled before the engine runs a hook, so hooks see the
  // final state.
  RefreshActiveInHierarchy(parentActive);
  if (Engine* e = Engine::TryCurrent()) e->SyncActivation(*this);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  // An object with its own flag on, under an inactive parent, gets false here and passes false
  // down; its own flag is untouched, so it comes back when the parent does.
  _activeInHierarchy = _inScene && parentActive && _activeSelf;
  for (Transform* c : _transform.children()) c->gameObject().RefreshActiveInHierarchy(_activeInHierarchy);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
  assert(c && "AttachComponent: no component given");
  Component* raw = c.get();
  // The back pointer and the list entry must be in place before the engine is told, since hooks
  // reach the object and its components through them.
  raw->_gameObject = this;
  _components.push_back(std::move(c));
  if (_inScene)
    if (Engine* e = Engine::TryCurrent()) e->OnComponentAttached(*raw);
  // A hook may already have destroyed the component, in which case the caller gets null.
  return raw->isAlive() ? raw : nullptr;
}

Component* GameObject::AddComponentByType(const TypeInfo& type) {
  // The kind check is what makes the unchecked downcast below valid.
  if (type.kind != TypeKind::Component || !type.factory) {
    Debug::LogError("AddComponent: " + type.fullName + " is not a component type that can be created");
    return nullptr;
  }
  std::unique_ptr<Object> o = type.factory();
  return AttachComponent(std::unique_ptr<Component>(static_cast<Component*>(o.release())));
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (auto& c : _components)
    if (c->isAlive() && c->GetType().IsA(type)) return c.get();
  return nullptr;
}

std::unique_ptr<GameObject> GameObject::ReleaseFromOwner() {
  auto take = [this](std::vector<std::unique_ptr<GameObject>>& v) -> std::unique_ptr<GameObject> {
    auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
    if (it == v.end()) return nullptr;
    // Moved out before the erase, which would otherwise delete the object.
    auto owned = std::move(*it);
    v.erase(it);
    return owned;
  };
  if (Transform* p = _transform.parent()) return take(p->gameObject()._ownedChildren);
  if (_scene) return take(_scene->_roots);
  return nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  _scene = scene;
  for (auto& c : _ownedChildren) c->SetSceneRecursive(scene);
}

void GameObject::AdoptDetachedChild(std::unique_ptr<GameObject> child) {
  // Links both sides: the transforms for order, the child list for ownership. No hooks run.
  child->_transform._parent = &_transform;
  _transform._children.push_back(&child->_transform);
  child->SetSceneRecursive(_scene);
  _ownedChildren.push_back(std::move(child));
}

void GameObject::AdoptIntoOwner(std::unique_ptr<GameObject> self) {
  // This is the new parent already; with none, the object joins the roots of the scene it still
  // points to.
  Transform* p = _transform.parent();
  bool wasInScene = _inScene;
  if (!self) {
    // A detached template root stays with its creator; only its pointers changed.
    assert((!p || !p->gameObject()._inScene) &&
           "SetParent: a detached template cannot be parented into a scene; Instantiate it instead");
    return;
  }
  if (p) {
    p->gameObject()._ownedChildren.push_back(std::move(self));
    SetSceneRecursive(p->gameObject()._scene);
  } else if (_scene) {
    _scene->_roots.push_back(std::move(self));
  } else {
    assert(!"SetParent: the object has no owner to return to");
    self.release();  // never reached in a correct program; keep the object rather than free it in use
    return;
  }
  if (wasInScene) {
    // The new parent may change the state: an active object moved under an inactive one turns
    // inactive, and the engine then syncs its hooks.
    RefreshActiveInHierarchy(!p || p->gameObject()._activeInHierarchy);
    if (Engine* e = Engine::TryCurrent()) e->SyncActivation(*this);
  }
}

GameObject* GameObject::Find(const std::string& n) {
  Engine* e = Engine::TryCurrent();
  if (!e) return nullptr;
  for (Scene* s : e->loadedScenes()) {
    GameObject* found = nullptr;
    std::function<bool(GameObject&)> walk = [&](GameObject& go) {
      // Nothing below an inactive object can be active, so the whole branch is skipped.
      if (!go._activeInHierarchy) return false;
      // An object marked for destruction is passed over, but its children are still searched.
      if (go.name == n && go.isAlive() && !go._destroying) {
        found = &go;
        return true;
      }
      for (Transform* c : go._transform.children())
        if (walk(c->gameObject())) return true;
      return false;
    };
    for (GameObject* root : s->rootGameObjects())
      if (walk(*root)) return found;
  }
  return nullptr;
}

namespace {

// Visits the active objects of every loaded scene carrying the tag, in scene and depth-first order,
// until `visit` answers true.
template <class Visit>
bool VisitTagged(Engine& e, const std::string& tag, Visit&& visit) {
  // The lambda receives itself as an argument, which lets it recurse without a std::function.
  const auto walk = [&](const auto& self, GameObject& go) -> bool {
    if (!go.activeInHierarchy()) return false;
    if (go.tag == tag && go.isAlive() && visit(go)) return true;
    for (Transform* c : go.transform().children())
      if (self(self, c->gameObject())) return true;
    return false;
  };
  for (Scene* s : e.loadedScenes())
    for (GameObject* root : s->rootGameObjects())
      if (walk(walk, *root)) return true;
  return false;
}

}  // namespace

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
  std::vector<GameObject*> out;
  if (Engine* e = Engine::TryCurrent()) VisitTagged(*e, t, [&](GameObject& go) {
    out.push_back(&go);
    // False keeps the walk going, so every match is collected.
    return false;
  });
  return out;
}

// The first that FindGameObjectsWithTag would list, without walking the rest.
GameObject* GameObject::FindWithTag(const std::string& t) {
  GameObject* found = nullptr;
  if (Engine* e = Engine::TryCurrent()) VisitTagged(*e, t, [&](GameObject& go) {
    found = &go;
    return true;
  });
  return found;
}

}  // namespace eng

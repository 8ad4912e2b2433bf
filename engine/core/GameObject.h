#pragma once
// A scene object: name, layer 0..31, tag, active flag, a transform and components. A scene owns its
// root objects; an object owns its components and its children.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace eng {

class Component;
class Scene;
class Engine;

class GameObject final : public Object {
  ENG_TYPE(GameObject, Object)

  // Objects are made through Engine::CreateObject / Instantiate, or with a scene.
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& GetName() const override { return name; }
  std::string name;
  std::string tag = "Untagged";

  int layer() const { return _layer; }
  // Layers 0..31; a change notifies the physics layer so contacts are re-filtered.
  void SetLayer(int layer);

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  // Activation runs creation hooks not yet run, then enable hooks; deactivation runs disable hooks
  // and ends the routines of the components below. A hook may change activation again safely.
  void SetActive(bool active);

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }
  Scene* scene() const { return _scene; }
  bool isDestroying() const { return _destroying; }

  // Adds a component; when the object is active in the hierarchy its creation hook and enable hook
  // run inside this call (the component is already found by type queries during its creation hook).
  template <class T>
  T* AddComponent() {
    auto c = std::make_unique<T>();
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw->isAlive() ? raw : nullptr;
  }
  // Adds a component made elsewhere (content loading, cloning). Same hooks as AddComponent.
  Component* AttachComponent(std::unique_ptr<Component> c);
  Component* AddComponentByType(const TypeInfo& type);

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
  // Links a detached child under this detached object (a template being built), which then owns it.
  void AdoptDetachedChild(std::unique_ptr<GameObject> child);

  // Live components only (destroyed ones are skipped); inactive ones included.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  Component* GetComponent(const TypeInfo& type) const;
  // This object first, then descendants depth-first in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then the ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  // ---- global queries over the loaded scenes (those kept across loads included) -------------
  // Active object by name; nullptr when none.
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

 private:
  friend class Engine;
  friend class Scene;
  friend class Transform;
  friend class Component;
  void RefreshActiveInHierarchy(bool parentActive);
  // Hierarchy ownership: an object is owned by its parent, else by its scene's root list, else
  // (templates) by whoever created it detached.
  std::unique_ptr<GameObject> ReleaseFromOwner();
  void AdoptIntoOwner(std::unique_ptr<GameObject> self);
  void SetSceneRecursive(Scene* scene);

  // Visits T components depth-first; f returns false to stop the walk. Returns false once stopped.
  template <class T, class F>
  bool ForEachInChildren(bool includeInactive, F&& f) const;

  Transform _transform{*this};
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<GameObject>> _ownedChildren;  // order is the transform's
  Scene* _scene = nullptr;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;  // set once the object enters a scene
  bool _destroying = false;         // marked for destruction at the end of the frame
  bool _inScene = false;
};

}  // namespace eng

#include "engine/core/Component.h"

namespace eng {

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : _components)
    if (c->isAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : _components)
    if (c->isAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}
template <class T, class F>
bool GameObject::ForEachInChildren(bool includeInactive, F&& f) const {
  if (!includeInactive && !_activeInHierarchy) return true;
  for (auto& c : _components)
    if (c->isAlive())
      if (auto* t = dynamic_cast<T*>(c.get()))
        if (!f(t)) return false;
  for (Transform* child : _transform.children())
    if (!child->gameObject().ForEachInChildren<T>(includeInactive, f)) return false;
  return true;
}
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  ForEachInChildren<T>(includeInactive, [&](T* t) {
    found = t;
    return false;
  });
  return found;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  ForEachInChildren<T>(includeInactive, [&](T* t) {
    out.push_back(t);
    return true;
  });
  return out;
}
template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = &_transform; t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (!includeInactive && !go._activeInHierarchy) continue;
    if (T* c = go.GetComponent<T>()) return c;
  }
  return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const Transform* t = &_transform; t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (!includeInactive && !go._activeInHierarchy) continue;
    for (T* c : go.GetComponents<T>()) out.push_back(c);
  }
  return out;
}

}  // namespace eng

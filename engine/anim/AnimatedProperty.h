#pragma once
// Named properties of component types that clips and tweens can drive without knowing the types:
// a drawing or UI component registers, say, "color" (a Color) or "fill" (a float) once, and every
// clip track and tween that names the property reaches it. A type's registrations are inherited by
// its subclasses. Registration normally happens from a static initialiser; registering the same
// type and name twice replaces the earlier entry.
#include <functional>
#include <string>
#include <variant>

#include "engine/core/Component.h"

namespace eng {

class AnimatedProperty {
 public:
  template <class V>
  struct Entry {
    std::function<V(Component&)> get;  // may be empty: the property can be written only
    std::function<void(Component&, const V&)> set;
  };
  using AnyEntry = std::variant<Entry<float>, Entry<Color>, Entry<std::string>>;

  // C: the component class; V: float, Color or std::string.
  template <class C, class V>
  static void Register(const std::string& name, std::function<V(C&)> get,
                       std::function<void(C&, const V&)> set) {
    Entry<V> e;
    if (get) e.get = [get](Component& c) { return get(static_cast<C&>(c)); };
    e.set = [set](Component& c, const V& v) { set(static_cast<C&>(c), v); };
    Add(C::StaticType(), name, AnyEntry(std::move(e)));
  }

  // The entry of `name` with value type V for `type` or its nearest base; nullptr when none.
  template <class V>
  static const Entry<V>* Find(const TypeInfo& type, const std::string& name) {
    const AnyEntry* e = FindAny(type, name);
    return e ? std::get_if<Entry<V>>(e) : nullptr;
  }

  // On `object`: the component that has property `name` of value type V. With a component type name
  // (short or full), only components of that type count; without one, the first component (in
  // component order) that has the property. Sets `entry`; nullptr when none has it.
  template <class V>
  static Component* FindOn(const GameObject& object, const std::string& componentType,
                           const std::string& name, const Entry<V>*& entry) {
    entry = nullptr;
    const TypeInfo* wanted = componentType.empty() ? nullptr : TypeInfo::Find(componentType);
    if (!componentType.empty() && !wanted) return nullptr;
    for (auto& c : object.components()) {
      if (!c->isAlive() || (wanted && !c->GetType().IsA(*wanted))) continue;
      if (const Entry<V>* e = Find<V>(c->GetType(), name)) {
        entry = e;
        return c.get();
      }
    }
    return nullptr;
  }

 private:
  static void Add(const TypeInfo& type, const std::string& name, AnyEntry entry);
  static const AnyEntry* FindAny(const TypeInfo& type, const std::string& name);
};

}  // namespace eng

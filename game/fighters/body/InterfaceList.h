#pragma once
// The components of one interface found on an object and below it, in object-tree order, kept with
// their liveness so a component destroyed later is skipped instead of called.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

template <class I>
class InterfaceList {
 public:
  // Replaces the list with the components under `root` implementing I.
  void Collect(const eng::GameObject& root, bool includeInactive) {
    _items.clear();
    for (eng::Component* c : root.GetComponentsInChildren<eng::Component>(includeInactive))
      if (auto* i = dynamic_cast<I*>(c)) _items.emplace_back(eng::Ref<eng::Component>(c), i);
  }
  // Calls f on every live entry in order.
  template <class F>
  void ForEach(F&& f) const {
    auto snapshot = _items;
    for (auto& [ref, i] : snapshot)
      if (ref) f(*i);
  }
  size_t size() const { return _items.size(); }

 private:
  std::vector<std::pair<eng::Ref<eng::Component>, I*>> _items;
};

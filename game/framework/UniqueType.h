#pragma once
// A component that, when created, destroys at once the object of every other active T in the
// loaded scenes: the newest one is the only one left.
#include <vector>

#include "engine/core/Engine.h"

template <class T>
class UniqueType : public eng::Component {
 public:
  void OnCreate() override { MakeUnique(); }
  void MakeUnique() {
    std::vector<eng::Ref<T>> others;
    for (T* t : eng::FindObjectsOfType<T>())
      if (t != static_cast<eng::Component*>(this)) others.emplace_back(t);
    for (auto& other : others)
      if (other) eng::DestroyImmediate(&other->gameObject());
  }
};

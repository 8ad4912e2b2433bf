#pragma once
// A cached reference to the first active component of type T in the loaded scenes, shared by every
// TypeReference<T>; searched again whenever it is empty or its object was destroyed.
#include "engine/core/Engine.h"

template <class T>
class TypeReference {
 public:
  // The cached component, or a newly found one, or nullptr when the scenes hold none.
  T* Reference() const {
    eng::Ref<T>& cached = Cache();
    if (!cached)
      if (T* found = eng::FindObjectOfType<T>()) cached.Reset(found);
    return cached.Get();
  }

 private:
  static eng::Ref<T>& Cache() {
    static eng::Ref<T> reference;
    return reference;
  }
};

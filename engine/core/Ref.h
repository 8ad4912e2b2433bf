#pragma once
// Ref<T>: the handle to an Object that outlives a call. It tests for liveness: a destroyed object
// counts as empty, and a stale handle never dereferences freed memory.
#include <cassert>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : _life(o.Life()), _ptr(o.Raw()) {}

  void Reset(T* p = nullptr) {
    _ptr = p;
    if (p)
      _life = static_cast<const Object*>(p)->life();
    else
      _life.reset();
  }

  // The object, or nullptr when empty or destroyed.
  T* Get() const { return (_life && _life->alive) ? _ptr : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "Ref: dereferencing an empty or destroyed object; test the handle first");
    return p;
  }
  T& operator*() const { return *operator->(); }

  // Identity comparisons, as the game compares handles (a dead handle equals nullptr).
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

  // For the engine's own bookkeeping: the pointer even when dead (never dereference it).
  T* raw() const { return _ptr; }
  const std::shared_ptr<ObjectLife>& life() const { return _life; }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

 private:
  std::shared_ptr<ObjectLife> _life;
  T* _ptr = nullptr;
};

}  // namespace eng

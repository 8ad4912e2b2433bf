#pragma once
// Binds a backend answer to a method of the object waiting for it, through a handle: an answer that
// arrives after the object is gone (a destroyed manager, a torn-down asset) is dropped instead of
// reaching freed memory.
#include "engine/core/Ref.h"

template <class T, class... A>
auto BindAnswer(T* owner, void (T::*method)(const A&...)) {
  return [self = eng::Ref<T>(owner), method](const A&... args) {
    if (T* o = self.Get()) (o->*method)(args...);
  };
}

template <class T>
auto BindAnswer(T* owner, void (T::*method)()) {
  return [self = eng::Ref<T>(owner), method]() {
    if (T* o = self.Get()) (o->*method)();
  };
}

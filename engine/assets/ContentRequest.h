#pragma once
// A background load of a data asset or a template (ContentDatabase::LoadAsync). It completes at a
// later per-frame poll: requests are served one per poll, in the order they were made.
#include <string>

#include "engine/core/Ref.h"

namespace eng {

struct ContentRequest {
  std::string path;
  // Set by the poll that served the request; from then on `result` is final.
  bool isDone = false;
  // The data asset or the template's root object; empty when the load failed (the error is logged).
  Ref<Object> result;

  template <class T>
  T* Get() const {
    return dynamic_cast<T*>(result.Get());
  }
};

}  // namespace eng

#pragma once
// A designer-wired list of actions: each entry calls a reflected method without arguments on an
// object of the scene. Entries whose target is gone are skipped; an unknown method is logged by the
// reflection layer and the remaining entries still run.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

struct MethodCall {
  eng::Ref<eng::Object> target;
  std::string method;
  void Fields(eng::FieldVisitor& v) {
    v("target", target);
    v("method", method);
  }
};

struct MethodCalls {
  std::vector<MethodCall> calls;
  void Fields(eng::FieldVisitor& v) { v("calls", calls); }

  // Runs every entry in order.
  void Invoke() const;
};

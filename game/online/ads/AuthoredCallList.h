#pragma once
// An action set on a template: methods called by name on authored targets (no arguments), plus
// handlers added by code. Invoke runs the authored calls in list order, then the code handlers.
// A target that is gone is skipped; an unknown method name logs an error naming it (CallMethod).
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

struct AuthoredCall {
  eng::Ref<eng::Object> target;
  std::string method;
  void Fields(eng::FieldVisitor& v) {
    v("target", target);
    v("method", method);
  }
};

struct AuthoredCallList {
  std::vector<AuthoredCall> calls;
  eng::Event<> handlers;

  void Fields(eng::FieldVisitor& v) { v("calls", calls); }

  void Invoke() {
    // Copied first: a call may edit the list.
    const std::vector<AuthoredCall> snapshot = calls;
    for (const AuthoredCall& call : snapshot)
      if (eng::Object* target = call.target.Get()) eng::CallMethod(*target, call.method);
    handlers();
  }
};

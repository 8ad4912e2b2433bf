#include "game/ui/buttons/MethodCalls.h"

void MethodCalls::Invoke() const {
  // Copied first: an action may change the list it was started from.
  std::vector<MethodCall> snapshot = calls;
  for (const MethodCall& call : snapshot)
    if (eng::Object* target = call.target.Get()) eng::CallMethod(*target, call.method);
}

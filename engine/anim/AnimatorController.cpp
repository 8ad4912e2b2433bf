/*
 * Turns the names in a state machine asset into indices, so that stepping needs no string search.
 * Resolving prepares the clips, links each transition to its target and parameters, and picks the
 * default state. The indices are positions in the lists, so reordering or editing those calls for
 * a forced resolve.
 */
#include "engine/anim/AnimatorController.h"

namespace eng {

int AnimatorController::FindState(const std::string& n) const {
  // With duplicate names the first entry wins.
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(const std::string& n) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

bool AnimatorController::FirstReport(const std::string& parameter) {
  for (auto& r : _reported)
    if (r == parameter) return false;
  _reported.push_back(parameter);
  return true;
}

void AnimatorController::ResolveTransition(AnimatorTransition& t, const std::string& from) {
  const std::string label =
      "State machine " + (path.empty() ? name : path) + ": transition from " + from + " to " + t.to;
  t.toIndex = FindState(t.to);
  if (t.toIndex < 0) Debug::LogError(label + " leads to no state of that name; it is never taken");
  for (auto& c : t.conditions) {
    c.parameterIndex = FindParameter(c.parameter);
    if (c.parameterIndex < 0) {
      Debug::LogError(label + " reads the unknown parameter " + c.parameter + "; it is never taken");
      // Disables the transition even when its target exists. The loop goes on, so every unknown
      // parameter gets its own report.
      t.toIndex = -1;
    }
  }
}

void AnimatorController::Resolve(bool force) {
  if (_resolved && !force) return;
  _resolved = true;
  for (auto& s : states) {
    if (s.clip) s.clip->Prepare();
    for (auto& t : s.transitions) ResolveTransition(t, s.name);
  }
  for (auto& t : anyStateTransitions) ResolveTransition(t, "any state");
  // Gives 0 even when there are no states, so callers check for an empty list before using the
  // index.
  _defaultIndex = defaultState.empty() ? 0 : FindState(defaultState);
  if (_defaultIndex < 0) {
    Debug::LogError("State machine " + (path.empty() ? name : path) + ": the default state " + defaultState +
                    " does not exist; the first state is used");
    _defaultIndex = 0;
  }
}

}  // namespace eng

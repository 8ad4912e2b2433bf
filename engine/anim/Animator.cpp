/*
 * Runs a controller's state machine for one object. Parameter access, Play, currentStateInfo and
 * Step all go through EnsureBound first, so a swapped controller takes hold at whichever comes
 * next. Step moves the state's time and clip forward, then tests transitions against the stretch
 * of normalized time just covered. Each state change goes through Enter, which resets the time and
 * bumps _generation; Step compares that counter to notice a change made by an event handler in the
 * middle of its work.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"

namespace eng {

namespace {
const char* KindName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "integer";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "";
}

// Whether normalized time passed `exit` while going from a to b: below 1 in any loop, from 1 on
// in total.
bool Crossed(double a, double b, double exit, bool inclusive) {
  // From 1 on this stays true once reached, so a condition that comes to hold later can still be
  // met. Below 1 the exit counts only in the step that passes it.
  if (exit >= 1) return b >= exit;
  // k is the first loop whose exit point is not before a. Going from 1.7 to 2.3 with exit 0.25, k
  // = ceil(1.45) = 2 and the point 2.25 is passed.
  double k = std::max(0.0, std::ceil(a - exit));
  double at = k + exit;
  // A point exactly at a was already counted by the step that ended there, so the next loop's is
  // used. Only the first step after entering includes it, which lets an exit time of 0 be met.
  if (!inclusive && at <= a) at += 1;
  return at <= b;
}
}  // namespace

void Animator::OnCreate() {
  AnimationSystem::Current().Add(*this);
}

bool Animator::EnsureBound() {
  // The same controller keeps its values and current state, which makes repeated calls cheap.
  if (_bound == controller) return _bound != nullptr && !_bound->states.empty();
  _bound = controller;
  _values.clear();
  _current = -1;
  ++_generation;
  if (!_bound) return false;
  _bound->Resolve();
  // _values runs parallel to the controller's parameters: an index into one is an index into the
  // other.
  for (auto& p : _bound->parameters) {
    ParamValue v;
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    // Only a Bool takes its authored default; a trigger starts unset.
    v.b = p.type == AnimatorParameterType::Bool && p.defaultBool;
    _values.push_back(v);
  }
  if (_bound->states.empty()) return false;
  Enter(_bound->defaultStateIndex());
  return true;
}

void Animator::Enter(int state) {
  _current = state;
  _stateTime = 0;
  _fresh = true;
  ++_generation;
  _player.Start(_bound->states[static_cast<size_t>(state)].clip);
}

Animator::ParamValue* Animator::Param(const std::string& name, AnimatorParameterType type) {
  EnsureBound();
  int i = _bound ? _bound->FindParameter(name) : -1;
  if (i >= 0 && _bound->parameters[static_cast<size_t>(i)].type == type)
    return &_values[static_cast<size_t>(i)];
  // A parameter of another kind counts as missing. The list of reported names sits on the
  // controller, so animators sharing one log a name once between them.
  if (!_bound || _bound->FirstReport(name))
    Debug::LogWarning("Animator on " + GetName() + ": the state machine " +
                      (_bound ? _bound->name : "(none)") + " has no " + KindName(type) + " parameter \"" +
                      name + "\"");
  return nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (auto* p = Param(name, AnimatorParameterType::Bool)) p->b = value;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (auto* p = Param(name, AnimatorParameterType::Float)) p->f = value;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (auto* p = Param(name, AnimatorParameterType::Int)) p->i = value;
}
void Animator::SetTrigger(const std::string& name) {
  if (auto* p = Param(name, AnimatorParameterType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
  if (auto* p = Param(name, AnimatorParameterType::Trigger)) p->b = false;
}
bool Animator::GetBool(const std::string& name) {
  auto* p = Param(name, AnimatorParameterType::Bool);
  return p && p->b;
}
float Animator::GetFloat(const std::string& name) {
  auto* p = Param(name, AnimatorParameterType::Float);
  return p ? p->f : 0.0f;
}
int Animator::GetInteger(const std::string& name) {
  auto* p = Param(name, AnimatorParameterType::Int);
  return p ? p->i : 0;
}

// Grows past 1 instead of wrapping: 5 seconds into a 2 second clip gives 2.5. A length of 0 counts
// as one second, so exit times also work in a state without a clip.
double Animator::normalizedTime() const {
  double len = _player.length();
  return _stateTime / (len > 0 ? len : 1.0);
}

AnimatorStateInfo Animator::currentStateInfo() {
  AnimatorStateInfo info;
  if (!EnsureBound() || _current < 0) return info;
  const AnimatorStateData& s = _bound->states[static_cast<size_t>(_current)];
  info.name = s.name;
  info.normalizedTime = static_cast<float>(normalizedTime());
  info.length = _player.length() > 0 ? _player.length() : 1.0f;
  info.speed = s.speed;
  info.loop = s.clip && (s.clip->wrapMode == WrapMode::Loop || s.clip->wrapMode == WrapMode::PingPong);
  return info;
}

void Animator::Play(const std::string& state, float normalizedTime) {
  if (!EnsureBound()) {
    Debug::LogWarning("Animator on " + GetName() + " has no state machine to play " + state + " in");
    return;
  }
  int i = _bound->FindState(state);
  if (i < 0) {
    Debug::LogWarning("Animator on " + GetName() + ": the state machine " + _bound->name + " has no state " +
                      state);
    return;
  }
  Enter(i);
  if (normalizedTime != 0 && std::isfinite(normalizedTime)) {
    float len = _player.length() > 0 ? _player.length() : 1.0f;
    _stateTime = normalizedTime * len;
    _player.SetTime(static_cast<float>(_stateTime));
    // The jump target counts as already passed: after a start at 0.5, an exit time of 0.5 is next
    // met at 1.5.
    _fresh = false;
  }
}

bool Animator::Holds(const AnimatorTransition& t, double prevN, double curN, bool inclusive) const {
  // Has to come before the conditions: resolving also sets toIndex to -1 for an unknown parameter,
  // so the lookups below never see a parameterIndex of -1.
  if (t.toIndex < 0) return false;
  if (t.hasExitTime && !Crossed(prevN, curN, t.exitTime, inclusive)) return false;
  for (const auto& c : t.conditions) {
    const ParamValue& v = _values[static_cast<size_t>(c.parameterIndex)];
    AnimatorParameterType type = _bound->parameters[static_cast<size_t>(c.parameterIndex)].type;
    bool isFloat = type == AnimatorParameterType::Float;
    bool isInt = type == AnimatorParameterType::Int;
    double number = isFloat ? v.f : v.i;
    bool ok = false;
    // A mode that does not fit the parameter's kind fails, such as Greater on a bool. Without
    // conditions or an exit time the transition holds at once.
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = !isFloat && !isInt && v.b;
        break;
      case AnimatorConditionMode::IfNot:
        ok = !isFloat && !isInt && !v.b;
        break;
      case AnimatorConditionMode::Greater:
        ok = (isFloat || isInt) && number > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = (isFloat || isInt) && number < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = (isFloat || isInt) && number == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = (isFloat || isInt) && number != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Step(float dt) {
  if (!EnsureBound() || !(_speed > 0)) return;
  const AnimatorStateData& state = _bound->states[static_cast<size_t>(_current)];
  const float delta = dt * _speed * state.speed;
  const double prevN = normalizedTime();
  const bool inclusive = _fresh;
  _fresh = false;
  // Added before the clip advances, so that when an event handler calls Play, the new state's time
  // is not moved by this step's delta.
  _stateTime += delta;
  const uint32_t expected = _generation;
  _player.Advance(gameObject(), delta, *this, _generation);
  // An event handler may have destroyed or disabled this component, entered a state or swapped the
  // controller. The time span and the state reference then no longer describe what is current, so
  // no transition is tested.
  if (!isAlive() || expected != _generation || !isActiveAndEnabled() || _bound != controller) return;
  const double curN = normalizedTime();

  const AnimatorTransition* taken = nullptr;
  // Without canTransitionToSelf a transition to the current state is skipped; otherwise a bool
  // that stays true would restart it every frame.
  for (const auto& t : _bound->anyStateTransitions)
    if ((t.canTransitionToSelf || t.toIndex != _current) && Holds(t, prevN, curN, inclusive)) {
      taken = &t;
      break;
    }
  if (!taken)
    for (const auto& t : state.transitions)
      if (Holds(t, prevN, curN, inclusive)) {
        taken = &t;
        break;
      }
  if (!taken) return;
  // Only the taken transition's triggers are cleared; those read by other transitions stay set.
  for (const auto& c : taken->conditions)
    if (_bound->parameters[static_cast<size_t>(c.parameterIndex)].type == AnimatorParameterType::Trigger)
      _values[static_cast<size_t>(c.parameterIndex)].b = false;
  Enter(taken->toIndex);
  _player.Sample(gameObject());
}

}  // namespace eng

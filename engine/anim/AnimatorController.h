#pragma once
// A state machine asset: parameters, states with clips, transitions with conditions and exit times,
// transitions from any state, and the state it starts in. Animators run it; it holds no run-time
// values of its own beyond the names it resolves once.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Asset.h"

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;  // Bool and Trigger

  void Fields(FieldVisitor& v) {
    v("name", name);
    v("type", type);
    v("defaultFloat", defaultFloat);
    v("defaultInt", defaultInt);
    v("defaultBool", defaultBool);
  }
};

enum class AnimatorConditionMode {
  If,        // bool true / trigger set
  IfNot,     // bool false
  Greater,   // float or int above threshold
  Less,      // float or int below threshold
  Equals,    // int equal to threshold
  NotEqual,  // int not equal to threshold
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;

  void Fields(FieldVisitor& v) {
    v("parameter", parameter);
    v("mode", mode);
    v("threshold", threshold);
  }
  int parameterIndex = -1;  // resolved
};

// Taken when every condition holds and, with an exit time, when the state's normalized time passes
// exitTime (below 1: in every loop; from 1 on: once the total passes it). Taking it consumes the
// triggers its conditions read.
struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  // Transitions from any state only: may restart the state that is already current.
  bool canTransitionToSelf = false;

  void Fields(FieldVisitor& v) {
    v("to", to);
    v("conditions", conditions);
    v("hasExitTime", hasExitTime);
    v("exitTime", exitTime);
    v("canTransitionToSelf", canTransitionToSelf);
  }
  int toIndex = -1;  // resolved
};

struct AnimatorStateData {
  std::string name;
  AnimationClip* clip = nullptr;  // none: an empty state one second long
  float speed = 1;
  std::vector<AnimatorTransition> transitions;  // tried in list order

  void Fields(FieldVisitor& v) {
    v("name", name);
    v("clip", clip);
    v("speed", speed);
    v("transitions", transitions);
  }
};

class AnimatorController : public Asset {
  ENG_TYPE(AnimatorController, Asset)

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorStateData> states;
  // Tried before the current state's own transitions, in list order.
  std::vector<AnimatorTransition> anyStateTransitions;
  // The state entered first; "" or unknown: the first state.
  std::string defaultState;

  void Fields(FieldVisitor& v) {
    v("parameters", parameters);
    v("states", states);
    v("anyStateTransitions", anyStateTransitions);
    v("defaultState", defaultState);
  }

  void OnCreate() override { Resolve(); }
  // Resolves names to indices and reports (once) states, parameters and targets that do not exist;
  // a transition to an unknown state or with an unknown parameter is never taken. Animators call it
  // before first use of a controller built in code; `force` re-resolves after a change.
  void Resolve(bool force = false);
  bool resolved() const { return _resolved; }
  int FindState(const std::string& name) const;
  int FindParameter(const std::string& name) const;
  int defaultStateIndex() const { return _defaultIndex; }
  // True the first time `parameter` is reported as missing: animators log each name once.
  bool FirstReport(const std::string& parameter);

 private:
  void ResolveTransition(AnimatorTransition& t, const std::string& from);
  bool _resolved = false;
  int _defaultIndex = 0;
  std::vector<std::string> _reported;
};

}  // namespace eng

ENG_ENUM(eng::AnimatorParameterType, {"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3})
ENG_ENUM(eng::AnimatorConditionMode, {"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3}, {"Equals", 4},
         {"NotEqual", 5})

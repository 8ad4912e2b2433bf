#pragma once
// The state machine player: runs an AnimatorController on its object. Code writes parameters by
// name; once per frame, in the engine's animation step, the current state's clip advances (its
// events fire), then the first transition that holds (any-state transitions first, then the
// current state's, each in list order) is taken, one per frame. The new state's first pose shows at
// once; its events at time 0 fire with its first advance, in the next frame.
//
// A speed of 0 (the pause adapter's) holds everything: the pose, the clip's time, the events and
// the transitions; parameters written meanwhile wait. The state and parameters survive disabling
// and deactivation.
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

namespace eng {

struct AnimatorStateInfo {
  std::string name;          // "" before the machine has states
  float normalizedTime = 0;  // clip lengths since the state was entered
  float length = 0;          // the clip's length (1 for a state without clip)
  float speed = 1;           // the state's own speed
  bool loop = false;
  bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Component {
  ENG_TYPE(Animator, Component)

  AnimatorController* controller = nullptr;
  void Fields(FieldVisitor& v) { v("controller", controller); }

  // Parameters by name. An unknown name (or one of another kind) is logged once per controller and
  // ignored; reads of it give the kind's zero.
  void SetBool(const std::string& name, bool value);
  void SetFloat(const std::string& name, float value);
  void SetInteger(const std::string& name, int value);
  // A trigger stays set until a transition that reads it is taken, or ResetTrigger.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetBool(const std::string& name);
  float GetFloat(const std::string& name);
  int GetInteger(const std::string& name);

  // Multiplies every state's speed; 0 or below holds the machine (see above).
  float speed() const { return _speed; }
  void SetSpeed(float s) { _speed = std::isfinite(s) ? s : 0.0f; }

  AnimatorStateInfo currentStateInfo();
  // Enters the named state now, at `normalizedTime` (a jump: events from there on). Unknown names are
  // logged and ignored.
  void Play(const std::string& state, float normalizedTime = 0);

  // Called by the animation system once per frame while active and enabled.
  void Step(float dt);
  void OnCreate() override;

 private:
  struct ParamValue {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  // Binds `controller` (again, when it changed): default values, default state.
  bool EnsureBound();
  void Enter(int state);
  ParamValue* Param(const std::string& name, AnimatorParameterType type);
  bool Holds(const AnimatorTransition& t, double prevN, double curN, bool inclusive) const;
  double normalizedTime() const;

  AnimatorController* _bound = nullptr;
  std::vector<ParamValue> _values;
  int _current = -1;
  double _stateTime = 0;  // seconds of state time since entering
  bool _fresh = true;     // no advance since entering
  ClipPlayer _player;
  float _speed = 1;
  uint32_t _generation = 0;  // bumped by every state change: an event handler's change is seen
};

}  // namespace eng

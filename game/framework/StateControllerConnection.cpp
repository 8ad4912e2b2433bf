/*
 * Turns the controller's change event into Show and Hide calls. Each event tests the whole list of
 * states again, and _isVisible lets only a flip through, so repeated events with the same outcome
 * do nothing.
 */
#include "game/framework/StateControllerConnection.h"

#include <cassert>

#include "engine/core/GameObject.h"

void StateControllerConnection::OnStart() {
  StateController* controller = StateController::script();
  // Stops a build with asserts enabled; where NDEBUG removes the assert, the branch below logs the
  // error and leaves the connection unsubscribed and hidden.
  assert(controller && "A StateControllerConnection needs a StateController in its scene; add one");
  if (!controller) {
    eng::Debug::LogError("StateControllerConnection on " + gameObject().name +
                         ": the scene has no StateController");
    return;
  }
  _controller.Reset(controller);
  controller->OnStateChange.Add(this, &StateControllerConnection::ChangeState);
  // Events raised before the subscription were missed, so the present state is evaluated once
  // here.
  ChangeState();
}

void StateControllerConnection::OnDestroy() {
  if (StateController* controller = _controller.Get())
    controller->OnStateChange.Remove(this, &StateControllerConnection::ChangeState);
}

void StateControllerConnection::ChangeState() {
  StateController* controller = _controller.Get();
  bool active = controller && controller->IsState(states);
  if (debug)
    eng::Debug::Log("StateControllerConnection.ChangeState(); name " + gameObject().name + " - " +
                    (active ? "True" : "False"));
  if (active) {
    if (!_isVisible) {
      // Set before Show(), so a state change raised from inside Show() finds the new visibility
      // and does not show a second time.
      _isVisible = true;
      if (debug) eng::Debug::Log("Show();");
      Show();
    }
  } else if (_isVisible) {
    _isVisible = false;
    if (debug) eng::Debug::Log("Hide();");
    Hide();
  }
}

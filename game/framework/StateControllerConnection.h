#pragma once
// Shows itself while any state of `states` is active and hides itself otherwise, following the
// scene's StateController. Show() and Hide() run only on a change of visibility; a connection whose
// states are inactive when it starts gets no Hide().
#include <vector>

#include "engine/core/Component.h"
#include "game/framework/StateController.h"

class StateControllerConnection : public eng::Component {
  ENG_TYPE(StateControllerConnection, eng::Component)

  std::vector<StateController::UIState> states;
  bool debug = false;

  void Fields(eng::FieldVisitor& v) {
    v("states", states);
    v("debug", debug);
  }

  // Subscribes to the scene controller's OnStateChange, then evaluates once. Asserts when the scene
  // has no StateController: scenes with connections hold one, created before they start.
  void OnStart() override;
  // Unsubscribes from the controller it subscribed to.
  void OnDestroy() override;
  void ChangeState();
  virtual void Show() {}
  virtual void Hide() {}
  bool IsVisible() const { return _isVisible; }

 protected:
  bool _isVisible = false;

 private:
  eng::Ref<StateController> _controller;
};

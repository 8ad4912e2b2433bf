#pragma once
// Brings each element of a list to its own target state (shown or hidden), the entry at position i
// `staggerTime * i` later, and raises OnActivated once every element has arrived. Its
// subscriptions stay after a transition, like the controller's (UIAnimationController).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/animation/UIAnimationState.h"

class UIAnimationStateHandler : public eng::Component {
  ENG_TYPE(UIAnimationStateHandler, eng::Component)

  std::vector<UIAnimationState> uiAnimationStates;
  eng::Event<> OnActivated;
  bool activateOnStart = true;  // at start: Activate(instant = true)
  float staggerTime = 0;

  void Fields(eng::FieldVisitor& v) {
    v("uiAnimationStates", uiAnimationStates);
    v("activateOnStart", activateOnStart);
    v("staggerTime", staggerTime);
    v("_debug", _debug);
  }
  // A clip's key frame or a button brings the elements to their states: Activate(false) tweens.
  static void Methods(eng::MethodTable<UIAnimationStateHandler>& m) {
    m.Add("Activate", &UIAnimationStateHandler::Activate);
  }

  void OnStart() override;
  // Activates this object, then shows or hides every listed element.
  void Activate(bool instant);
  // Appends an entry, counted as already arrived.
  void AddAnimationState(const UIAnimationState& state);
  // Removes the first entry for the same element and state, and undoes its count.
  void RemoveAnimation(const UIAnimationState& state);
  int AnimationStatesCount() const { return static_cast<int>(uiAnimationStates.size()); }

  void AnimationDone();

 private:
  int _animations = 0;
  int _animationsDone = 0;
  bool _debug = false;
};

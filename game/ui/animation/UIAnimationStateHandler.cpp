/*
 * Lets a single Activate show some elements and hide others. Both kinds report to AnimationDone,
 * which uses one shared counter and raises OnActivated when it reaches the number of live entries.
 */
#include "game/ui/animation/UIAnimationStateHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void UIAnimationStateHandler::OnStart() {
  if (activateOnStart) Activate(true);
}

void UIAnimationStateHandler::Activate(bool instant) {
  gameObject().SetActive(true);
  std::vector<UIAnimationState> list = uiAnimationStates;  // a report may change the list
  // Counted before the loop starts any element, since one already in its target state can report
  // during the call.
  _animations = static_cast<int>(
      std::count_if(list.begin(), list.end(), [](auto& s) { return bool(s.showHideAnimation); }));
  _animationsDone = 0;
  if (_debug) eng::Debug::Log("UIAnimationStateHandler is activating " + gameObject().name);
  for (size_t i = 0; i < list.size(); ++i) {
    UIShowHideAnimation* element = list[i].showHideAnimation.Get();
    if (!element) continue;  // destroyed: never reports, not waited for
    // Both events are cleared because the entry's direction may have changed since the last
    // Activate. A leftover subscription to the other event would count a report that does not
    // belong to this transition.
    element->OnShown.Remove(this, &UIAnimationStateHandler::AnimationDone);
    element->OnHidden.Remove(this, &UIAnimationStateHandler::AnimationDone);
    // Destroyed entries keep their position: with staggerTime 0.2 the entry at position 3 waits
    // 0.6 even when an earlier one is gone.
    float delay = staggerTime * static_cast<float>(i);
    if (list[i].showOrHide == ShowHideState::Hide) {
      element->OnHidden.Add(this, &UIAnimationStateHandler::AnimationDone);
      element->Hide(instant, delay);
    } else {
      element->OnShown.Add(this, &UIAnimationStateHandler::AnimationDone);
      element->Show(instant, delay);
    }
  }
}

void UIAnimationStateHandler::AnimationDone() {
  ++_animationsDone;
  if (_animationsDone == _animations) OnActivated();
}

void UIAnimationStateHandler::AddAnimationState(const UIAnimationState& state) {
  uiAnimationStates.push_back(state);
  ++_animations;
  // The new entry adds no awaited report until the next Activate, which recounts the list.
  ++_animationsDone;
}

void UIAnimationStateHandler::RemoveAnimation(const UIAnimationState& state) {
  auto it = std::find_if(uiAnimationStates.begin(), uiAnimationStates.end(), [&](const UIAnimationState& s) {
    // Element and state must both match, so an element listed once for Show and once for Hide
    // keeps its other entry.
    return s.showHideAnimation.raw() == state.showHideAnimation.raw() && s.showOrHide == state.showOrHide;
  });
  if (it == uiAnimationStates.end()) return;
  uiAnimationStates.erase(it);
  --_animations;
  --_animationsDone;
}

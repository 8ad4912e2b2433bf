/*
 * Drives a list of elements by counting reports. Show and Hide take the number of live elements as
 * the total, reset the done count, then subscribe to and start the elements. Reports land in
 * AnimationShown or AnimationHidden, which raises its event when the done count equals the total.
 * The two directions keep separate pairs of counters, and adding or removing an element changes
 * both numbers of a pair together.
 */
#include "game/ui/animation/UIAnimationController.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace {
// Elements destroyed since they were listed never report: they are not waited for.
int LiveCount(const std::vector<eng::Ref<UIShowHideAnimation>>& list) {
  return static_cast<int>(std::count_if(list.begin(), list.end(), [](auto& a) { return bool(a); }));
}
}  // namespace

void UIAnimationController::OnStart() {
  if (!showOnStart) return;
  // The instant hide gives the tweened show a hidden state to start from. If it deactivates this
  // object through hideOnHidden, Show activates it again.
  Hide(true);
  Show(false);
}

void UIAnimationController::Show(bool instant) {
  gameObject().SetActive(true);
  // Both counters must be set before the loop, because an element can report inside its own Show
  // call.
  _showAnimations = LiveCount(uiAnimations);
  _showAnimationsDone = 0;
  if (_debug) eng::Debug::Log("AnimationController is showing " + gameObject().name);
  // Handles: an element's report may change the list or destroy elements.
  std::vector<eng::Ref<UIShowHideAnimation>> list = uiAnimations;
  for (size_t i = 0; i < list.size(); ++i) {
    UIShowHideAnimation* element = list[i].Get();
    if (!element) continue;
    // Removing before adding keeps a single subscription however often Show runs; a second one
    // would count a report twice.
    element->OnShown.Remove(this, &UIAnimationController::AnimationShown);
    element->OnShown.Add(this, &UIAnimationController::AnimationShown);
    // With showDelay 0.5 and staggerTime 0.1 the element at position 2 gets 0.7. A destroyed entry
    // still uses up its position, leaving a gap in the rhythm.
    element->Show(instant, showDelay + staggerTime * static_cast<float>(i));
  }
}

void UIAnimationController::Hide(bool instant) {
  _hideAnimations = LiveCount(uiAnimations);
  _hideAnimationsDone = 0;
  if (_debug) eng::Debug::Log("AnimationController is hiding " + gameObject().name);
  std::vector<eng::Ref<UIShowHideAnimation>> list = uiAnimations;
  for (size_t i = 0; i < list.size(); ++i) {
    // Walks the list backwards while i still grows for the delay: with three elements, i = 0, 1, 2
    // picks positions 2, 1, 0.
    UIShowHideAnimation* element = list[list.size() - 1 - i].Get();
    if (!element) continue;
    element->OnHidden.Remove(this, &UIAnimationController::AnimationHidden);
    element->OnHidden.Add(this, &UIAnimationController::AnimationHidden);
    element->Hide(instant, hideDelay + staggerTime * static_cast<float>(i));
  }
}

void UIAnimationController::AnimationShown() {
  ++_showAnimationsDone;
  // The test is for equality, so a report beyond the total does not raise the event again.
  if (_showAnimationsDone != _showAnimations) return;
  if (_debug) eng::Debug::Log("AnimationController Shown");
  OnShown();
  _isShown = true;
}

void UIAnimationController::AnimationHidden() {
  ++_hideAnimationsDone;
  if (_hideAnimationsDone != _hideAnimations) return;
  OnHidden();
  _isShown = false;
  // A handler of OnHidden may have destroyed this component, so that is checked before its object
  // is touched.
  if (hideOnHidden && isAlive()) gameObject().SetActive(false);
}

void UIAnimationController::AddAnimation(UIShowHideAnimation* animation) {
  if (!animation) return;
  if (std::any_of(uiAnimations.begin(), uiAnimations.end(),
                  [&](const eng::Ref<UIShowHideAnimation>& a) { return a.Get() == animation; }))
    return;
  uiAnimations.emplace_back(animation);
  if (animation->IsShown()) {
    // Raising both numbers keeps the count of awaited reports: 2 done of 3 becomes 3 of 4, with
    // one still to come. The subscription itself is made by the next Show or Hide.
    ++_showAnimations;
    ++_showAnimationsDone;
  } else {
    ++_hideAnimations;
    ++_hideAnimationsDone;
  }
}

void UIAnimationController::RemoveAnimation(UIShowHideAnimation* animation) {
  auto it = std::find_if(uiAnimations.begin(), uiAnimations.end(),
                         [&](const eng::Ref<UIShowHideAnimation>& a) { return a.Get() == animation; });
  if (it == uiAnimations.end() || !animation) return;
  uiAnimations.erase(it);
  if (animation->IsShown()) {
    --_showAnimations;
    --_showAnimationsDone;
  } else {
    --_hideAnimations;
    --_hideAnimationsDone;
  }
}

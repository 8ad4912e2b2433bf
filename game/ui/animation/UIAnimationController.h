#pragma once
// Shows a list of show/hide elements in list order and hides them in reverse order, each one
// `staggerTime` later than the one before, and raises OnShown / OnHidden once every element has
// reported. Toasts and HUD segments drive their elements through one.
//
// The controller stays subscribed to its elements' OnShown / OnHidden after a transition, so a
// later direct Show or Hide of an element also counts toward the current totals. An empty list
// never raises OnShown or OnHidden; elements that are already in the asked state report inside the
// call, so OnShown can be raised before Show returns.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/animation/UIShowHideAnimation.h"

class UIAnimationController : public eng::Component {
  ENG_TYPE(UIAnimationController, eng::Component)

  std::vector<eng::Ref<UIShowHideAnimation>> uiAnimations;  // in show order
  eng::Event<> OnHidden;
  eng::Event<> OnShown;
  bool showOnStart = true;  // at start: hide instantly, then show tweened
  float staggerTime = 0;
  bool hideOnHidden = false;  // deactivate this object once all are hidden
  float showDelay = 0;
  float hideDelay = 0;

  void Fields(eng::FieldVisitor& v) {
    v("uiAnimations", uiAnimations);
    v("showOnStart", showOnStart);
    v("staggerTime", staggerTime);
    v("hideOnHidden", hideOnHidden);
    v("showDelay", showDelay);
    v("hideDelay", hideDelay);
    v("_debug", _debug);
  }

  void OnStart() override;
  // Activates this object; the element at position i shows with an extra delay of
  // showDelay + staggerTime * i.
  void Show(bool instant);
  // From the last element back: the i-th from the end hides with hideDelay + staggerTime * i.
  void Hide(bool instant);
  // Appends an element not yet listed, counted as already done in the direction it is in.
  void AddAnimation(UIShowHideAnimation* animation);
  // Removes a listed element and undoes its count.
  void RemoveAnimation(UIShowHideAnimation* animation);
  int AnimationCount() const { return static_cast<int>(uiAnimations.size()); }
  bool IsShown() const { return _isShown; }

  void AnimationShown();
  void AnimationHidden();

 private:
  int _showAnimations = 0;
  int _showAnimationsDone = 0;
  int _hideAnimations = 0;
  int _hideAnimationsDone = 0;
  bool _debug = false;
  bool _isShown = false;
};

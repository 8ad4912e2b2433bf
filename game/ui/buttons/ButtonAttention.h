#pragma once
// Draws the eye to an idle button by repeating a small cue (AttentionAnimation) every
// `time` + `delay` seconds, the first at once. Looking starts when the button is activated (or its
// show/hide element completes a motion) and the button allows clicks; it stops on a press, a hide,
// a deactivation or the start of a show/hide motion. The cue runs only while the element on the
// same object (when there is one) is shown. With pauseAttentionSeekingWhenOverlaysAreVisible the cue
// is skipped while an overlay is open, and the rhythm goes on.
#include "engine/core/Routine.h"
#include "game/ui/buttons/ButtonComponent.h"

class UIShowHideAnimation;

class ButtonAttention : public ButtonComponent {
  ENG_TYPE(ButtonAttention, ButtonComponent)

  float time = 0.8f;
  float delay = 0.4f;
  bool pauseAttentionSeekingWhenOverlaysAreVisible = false;

  void Fields(eng::FieldVisitor& v) {
    v("time", time);
    v("delay", delay);
    v("pauseAttentionSeekingWhenOverlaysAreVisible", pauseAttentionSeekingWhenOverlaysAreVisible);
  }

  void OnStart() override;
  void OnDestroy() override;
  // Switching the object off ends its routines: the cue is marked stopped, and starts again when
  // the object comes back while the add-on is still looking.
  void OnDisable() override { _routineRunning = false; }
  void OnEnable() override { StartAnimation(); }
  void OnActivate() override { StartLookingForAttention(); }
  void OnDeactivate() override { StopLooking(); }
  void OnPressed() override { StopLooking(); }

  void StartLookingForAttention();
  void StopLookingForAttention() { StopLooking(); }
  void AnimationControllerStop() { StopLooking(); }
  void AnimationControllerStart() { StartLookingForAttention(); }
  bool IsLookingForAttention() const { return _lookingForAttention; }

  // Stops the add-on's routines and forgets the running one.
  virtual void StopAnimation();
  // One cue.
  virtual void AttentionAnimation() = 0;

 protected:
  void StartAnimation();
  void StopLooking();
  eng::Routine AttentionRoutine();

  bool _lookingForAttention = false;
  bool _routineRunning = false;
  eng::Ref<UIShowHideAnimation> _showHideAnimation;
};

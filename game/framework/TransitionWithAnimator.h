#pragma once
// A cover drawn by an animation state machine: Show sets its trigger "Show", Hide its trigger
// "Hide" (neither raises onShown or onHidden: the machine's clips do the rest). Debug builds also
// run a test cycle, showing and hiding every 0.5 s of game time while the object lives; release
// builds never do.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/framework/Transition.h"

class TransitionWithAnimator : public Transition {
  ENG_TYPE(TransitionWithAnimator, Transition)

  static constexpr float TEST_INTERVAL = 0.5f;

  eng::Ref<eng::Animator> _animator;

  void Fields(eng::FieldVisitor& v) { v("_animator", _animator); }
  static void Methods(eng::MethodTable<TransitionWithAnimator>& m);

  void OnStart() override;
  void Show() override;
  void Hide() override;
  void TestShow();
  void TestHide();
  // Whether this build runs the test cycle (debug builds).
  static bool RunsTestCycle();
};

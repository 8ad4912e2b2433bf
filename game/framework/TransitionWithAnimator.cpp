/*
 * Turns Show and Hide into animator triggers and a visibility flag. In debug builds OnStart
 * schedules TestShow, and from then on TestShow and TestHide each schedule the other.
 */
#include "game/framework/TransitionWithAnimator.h"

void TransitionWithAnimator::Methods(eng::MethodTable<TransitionWithAnimator>& m) {
  // Both names must equal the strings given to Invoke, which refers to the methods by text.
  m.Add("TestShow", &TransitionWithAnimator::TestShow);
  m.Add("TestHide", &TransitionWithAnimator::TestHide);
}

bool TransitionWithAnimator::RunsTestCycle() {
#ifdef BRUMLO_DEBUG_BUILD
  return true;
#else
  return false;
#endif
}

void TransitionWithAnimator::OnStart() {
  Transition::OnStart();
  if (RunsTestCycle()) Invoke("TestShow", TEST_INTERVAL);
}

void TransitionWithAnimator::Show() {
  _isVisible = true;
  if (eng::Animator* animator = _animator.Get()) animator->SetTrigger("Show");
}

void TransitionWithAnimator::Hide() {
  _isVisible = false;
  if (eng::Animator* animator = _animator.Get()) animator->SetTrigger("Hide");
}

void TransitionWithAnimator::TestShow() {
  Show();
  Invoke("TestHide", TEST_INTERVAL);
}

void TransitionWithAnimator::TestHide() {
  Hide();
  Invoke("TestShow", TEST_INTERVAL);
}

#pragma once
// Rotates the element's rectangle: back to the rotation it had when it started on show; on hide to
// that rotation plus a random amount per axis, drawn anew on every hide (x, then y, then z, each
// uniformly between its min and max). The UI is flat, so only z turns the element; x and y are
// drawn all the same, so a seeded run draws the same z values. Rotation tweens take the shortest
// way. An instant play is a tween of no length and no delay.
#include "game/ui/animation/UIAnimationComponent.h"

class UIRotateAnimation : public UIAnimationComponent {
  ENG_TYPE(UIRotateAnimation, UIAnimationComponent)

  eng::Vec3 minHideRotateAmount;  // Euler degrees
  eng::Vec3 maxHideRotateAmount;

  void Fields(eng::FieldVisitor& v) {
    v("minHideRotateAmount", minHideRotateAmount);
    v("maxHideRotateAmount", maxHideRotateAmount);
  }

  // Records the start rotation (unless a play already did).
  void OnStart() override { RecordStart(); }
  void PlayShowAnimation(const AnimationInfo& animationInfo) override;
  void PlayHideAnimation(const AnimationInfo& animationInfo) override;
  eng::Vec3 StartRotation() const { return _startRotation; }

 private:
  // A play before this component's start (an element that starts hidden) records first, so the
  // recorded rotation is the authored one, not a hidden one.
  void RecordStart();
  void Play(const AnimationInfo& info, float endDegrees);
  eng::Vec3 _startRotation;
  bool _recorded = false;
};

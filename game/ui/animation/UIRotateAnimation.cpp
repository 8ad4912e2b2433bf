/*
 * Turns the element around z between a recorded rest angle and a random offset from it. Both play
 * methods call RecordStart before computing their end angle, so the first play or the component's
 * start, whichever comes first, fixes the rest angle for good.
 */
#include "game/ui/animation/UIRotateAnimation.h"

#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/animation/UIShowHideAnimation.h"

namespace {
eng::GameObject* Target(UIShowHideAnimation* element) {
  eng::RectTransform* rect = element ? element->rectTransform() : nullptr;
  return rect ? &rect->gameObject() : nullptr;
}
}  // namespace

void UIRotateAnimation::RecordStart() {
  if (_recorded) return;
  // Without a rectangle nothing is marked as recorded, so a later call tries again.
  eng::GameObject* target = Target(GetShowHideAnimation());
  if (!target) return;
  _startRotation = eng::Vec3(0, 0, target->transform().localRotation());
  _recorded = true;
}

void UIRotateAnimation::PlayShowAnimation(const AnimationInfo& animationInfo) {
  RecordStart();
  Play(animationInfo, _startRotation.z);
}

void UIRotateAnimation::PlayHideAnimation(const AnimationInfo& animationInfo) {
  RecordStart();
  float x = eng::Random::Range(minHideRotateAmount.x, maxHideRotateAmount.x);
  float y = eng::Random::Range(minHideRotateAmount.y, maxHideRotateAmount.y);
  float z = eng::Random::Range(minHideRotateAmount.z, maxHideRotateAmount.z);
  (void)x;
  (void)y;
  // The offset is added to the rest angle, not the current one, so repeated hides don't add up:
  // rest 10 and a draw of 30 end at 40 every time.
  Play(animationInfo, _startRotation.z + z);
}

void UIRotateAnimation::Play(const AnimationInfo& info, float endDegrees) {
  eng::RectTransform* rect = GetShowHideAnimation() ? GetShowHideAnimation()->rectTransform() : nullptr;
  if (!rect) return;
  eng::Tween tween = eng::Tweens::LocalRotate(eng::TweenTarget(*rect), endDegrees, info.GetAnimationTime());
  info.SetupTween(tween, false);
}

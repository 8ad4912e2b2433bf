/*
 * Drives the element's size delta towards the size given for the direction, from whatever size it
 * has at that moment; without an element or rectangle nothing happens.
 */
#include "game/ui/animation/UIResizeAnimation.h"

#include "engine/ui/RectTransform.h"
#include "game/ui/animation/UIShowHideAnimation.h"

void UIResizeAnimation::Play(const AnimationInfo& info, eng::Vec2 size) {
  UIShowHideAnimation* element = GetShowHideAnimation();
  eng::RectTransform* rect = element ? element->rectTransform() : nullptr;
  if (!rect) return;
  // An instant play skips this kill.
  if (!info.IsInstant()) eng::Tweens::KillTarget(TransformKey(gameObject()));
  eng::Ref<eng::RectTransform> r(rect);
  PlayProperty<eng::Vec2>(
      info, [r] { return r->sizeDelta(); }, [r](eng::Vec2 s) { r->SetSizeDelta(s); }, size,
      &TransformKey(rect->gameObject()));
}

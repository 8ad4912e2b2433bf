/*
 * Tweens both axes of this object's own local scale to one value; unlike the resize, it needs no
 * element to find its target.
 */
#include "game/ui/animation/UIScaleAnimation.h"

#include "engine/core/GameObject.h"

void UIScaleAnimation::Play(const AnimationInfo& info, float end) {
  eng::Object& key = TransformKey(gameObject());
  if (!info.IsInstant()) eng::Tweens::KillTarget(key);
  eng::Ref<eng::GameObject> o(&gameObject());
  PlayProperty<eng::Vec2>(
      info, [o] { return o->transform().localScale(); },
      [o](eng::Vec2 s) { o->transform().SetLocalScale(s); }, eng::Vec2(end, end), &key);
}

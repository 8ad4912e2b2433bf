#include "game/world/effects/InViewEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/fighters/enemies/AITemplate.h"

void InViewEffect::OnCreate() {
  _aiTemplate = gameObject().GetComponentInParent<AITemplate>(true);
  _isVivisle = false;
  transform().SetLocalRotation(90);
  transform().SetLocalScale(eng::Vec2{0, 0});
  if (AITemplate* ai = _aiTemplate.Get()) {
    ai->EnterReach.Add(this, &InViewEffect::Show);
    ai->LeaveReach.Add(this, &InViewEffect::Hide);
  }
}

void InViewEffect::OnDestroy() {
  if (AITemplate* ai = _aiTemplate.Get()) {
    ai->EnterReach.Remove(this, &InViewEffect::Show);
    ai->LeaveReach.Remove(this, &InViewEffect::Hide);
  }
}

void InViewEffect::Show() {
  if (_isVivisle) return;
  _isVivisle = true;
  eng::Tweens::KillTarget(gameObject());  // a hide still under way gives way
  eng::Tweens::LocalRotate(gameObject(), 0, SHOW_TIME).SetEase(eng::Ease::OutElastic);
  eng::Tweens::Scale(gameObject(), eng::Vec2{1, 1}, SHOW_TIME).SetEase(eng::Ease::OutElastic);
  Invoke("Hide", HIDE_DELAY);
}

void InViewEffect::Hide() {
  if (!_isVivisle) return;
  _isVivisle = false;
  // The pop may still be under way (it lasts longer than the wait before the hide): it gives way,
  // or it would finish after the hide and leave the icon up.
  eng::Tweens::KillTarget(gameObject());
  eng::Tweens::LocalRotate(gameObject(), -90, HIDE_TIME).SetEase(eng::Ease::InBack);
  eng::Tweens::Scale(gameObject(), eng::Vec2{0, 0}, HIDE_TIME).SetEase(eng::Ease::InBack);
}

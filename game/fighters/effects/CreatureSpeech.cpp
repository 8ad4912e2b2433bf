/*
 * Runs the bubble between shown and hidden, with _isVivisle dropping repeated calls. Each
 * direction first kills the object's running tweens and cancels the timed hide, so the latest
 * accepted call wins.
 */
#include "game/fighters/effects/CreatureSpeech.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void CreatureSpeech::OnCreate() {
  _isVivisle = false;
  transform().SetLocalRotation(90);
  transform().SetLocalScale({0, 0});
  gameObject().SetActive(false);
}

void CreatureSpeech::Show() {
  if (_isVivisle) return;
  _isVivisle = true;
  gameObject().SetActive(true);
  eng::Tweens::KillTarget(gameObject());
  CancelInvoke("Hide");
  eng::Tweens::LocalRotate(gameObject(), 0, SHOW_SECONDS).SetEase(eng::Ease::OutElastic);
  eng::Tweens::Scale(gameObject(), 1.0f, SHOW_SECONDS).SetEase(eng::Ease::OutElastic);
  if (!_isIconCross) Invoke("Hide", SHOWN_SECONDS);
}

void CreatureSpeech::Hide() {
  if (!_isVivisle) return;
  _isVivisle = false;
  CancelInvoke("Hide");
  eng::Tweens::KillTarget(gameObject());
  eng::Tweens::LocalRotate(gameObject(), -90, HIDE_SECONDS)
      .SetEase(eng::Ease::InBack)
      .OnComplete([this, self = eng::Ref<CreatureSpeech>(this)] {
        // The captured reference is tested first, so a completion that comes after the bubble is
        // gone does not use `this`.
        if (self) HideDone();
      });
  eng::Tweens::Scale(gameObject(), 0.0f, HIDE_SECONDS).SetEase(eng::Ease::InBack);
}

void CreatureSpeech::HideDone() {
  // HideDone is also callable by name, so a bubble that is shown must be left active.
  if (_isVivisle) return;
  gameObject().SetActive(false);
}

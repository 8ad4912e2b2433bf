/*
 * Moves the image's alpha up and down as the UI states switch, through FadeTo, which replaces a
 * running fade with the new one.
 */
#include "game/ui/animation/DimEffect.h"

#include "engine/tween/Tweens.h"

void DimEffect::OnStart() {
  // The image is made transparent before the base class starts, so a Show coming from that start
  // fades up from 0 and not from the authored alpha.
  if (eng::Image* image = _image.Get()) {
    image->SetEnabled(false);
    image->SetColor(image->color().WithAlpha(0));
  }
  StateControllerConnection::OnStart();
}

void DimEffect::Show() {
  StateControllerConnection::Show();
  if (!_image) return;
  _image->SetEnabled(true);
  FadeTo(DIM_ALPHA, false);
}

void DimEffect::Hide() {
  StateControllerConnection::Hide();
  FadeTo(0, true);
}

void DimEffect::OnHideComplete() {
  if (_image) _image->SetEnabled(false);
}

void DimEffect::FadeTo(float alpha, bool thenDisable) {
  eng::Image* image = _image.Get();
  if (!image) return;
  // Without this, a fade-out still running would go on writing alpha against the new fade and
  // finally disable the image.
  eng::Tweens::KillTarget(*image);
  eng::Ref<eng::Image> target(image);
  eng::Ref<DimEffect> self(this);
  // The fade starts from the current alpha: a Show at alpha 0.1 goes on from 0.1 to DIM_ALPHA
  // without a jump.
  eng::Tween tween = eng::Tweens::To([target] { return target->color().a; },
                                     [target](float a) { target->SetColor(target->color().WithAlpha(a)); },
                                     alpha, FADE_TIME);
  tween.SetTarget(image).SetEase(eng::Ease::OutSine);
  if (thenDisable)
    tween.OnComplete([self] {
      if (self) self->OnHideComplete();
    });
}

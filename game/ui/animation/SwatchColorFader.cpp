/*
 * Colours a sprite from a swatch, either at once or through a tween that is returned to the caller
 * for further use.
 */
#include "game/ui/animation/SwatchColorFader.h"

#include "engine/tween/Tweens.h"

void SwatchColorFader::ApplySwatch(ColorSwatch* swatch) {
  eng::SpriteRenderer* sprite = _spriteRenderer.Get();
  if (!swatch || !sprite || sprite->color == swatch->color) return;
  sprite->color = swatch->color;
  _currentSwatch = swatch;
}

eng::Tween SwatchColorFader::FadeToSwatch(ColorSwatch* swatch, AnimationTimingData* customTimingData) {
  eng::SpriteRenderer* sprite = _spriteRenderer.Get();
  if (!swatch || !sprite) return {};
  // A null result is allowed here: the tween then gets a time and a delay of 0.
  AnimationTimingData* timing = customTimingData ? customTimingData : GetTimingData();
  eng::Ref<eng::SpriteRenderer> target(sprite);
  eng::Tween tween =
      eng::Tweens::To([target] { return target->color; }, [target](eng::Color c) { target->color = c; },
                      swatch->color, timing ? timing->time() : 0.0f);
  tween.SetTarget(sprite);
  tween.SetDelay(timing ? timing->delay : 0.0f);
  SetEaseOnTween(tween);
  // Recorded when the fade is set up, not when it ends, so during the fade CurrentSwatch already
  // names the target colour.
  _currentSwatch = swatch;
  return tween;
}

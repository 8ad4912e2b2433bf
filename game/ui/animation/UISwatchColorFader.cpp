/*
 * Colours a graphic from a swatch, either at once or by a tween of progress from 0 to 1 whose
 * steps are added to the current colour. Without a swatch or graphic, ApplySwatch changes nothing
 * and FadeToSwatch returns an empty tween.
 */
#include "game/ui/animation/UISwatchColorFader.h"

#include <memory>

#include "engine/tween/Tweens.h"

void UISwatchColorFader::ApplySwatch(ColorSwatch* swatch) {
  eng::Graphic* g = graphic();
  if (!swatch || !g) return;
  g->SetColor(swatch->color);
  _currentSwatch = swatch;
}

eng::Tween UISwatchColorFader::FadeToSwatch(ColorSwatch* swatch, AnimationTimingData* customTimingData) {
  eng::Graphic* g = graphic();
  if (!swatch || !g) return {};
  AnimationTimingData* timing = customTimingData ? customTimingData : GetTimingData();
  struct Blend {
    eng::Color change;
    float applied = 0;  // the eased progress already added
  };
  // Shared by the getter and the setter, and kept alive by them after this method returns.
  auto blend = std::make_shared<Blend>();
  eng::Color from = g->color();
  blend->change = {swatch->color.r - from.r, swatch->color.g - from.g, swatch->color.b - from.b,
                   swatch->color.a - from.a};
  eng::Ref<eng::Graphic> target(g);
  eng::Tween tween = eng::Tweens::To(
      [blend] { return blend->applied; },
      [blend, target](float progress) {
        // Only the progress since the last write is added: with a red change of 0.6, going from
        // 0.25 to 0.5 adds 0.15. If an ease overshoots, the step back is negative and takes the
        // excess away.
        float step = progress - blend->applied;
        blend->applied = progress;
        eng::Color c = target->color();
        const eng::Color& d = blend->change;
        target->SetColor({c.r + d.r * step, c.g + d.g * step, c.b + d.b * step, c.a + d.a * step});
      },
      1.0f, timing ? timing->time() : 0.0f);
  tween.SetTarget(g);
  tween.SetDelay(timing ? timing->delay : 0.0f);
  SetEaseOnTween(tween);
  // Remembered at the request, before the fade has finished.
  _currentSwatch = swatch;
  return tween;
}

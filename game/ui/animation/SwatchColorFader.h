#pragma once
// Sets or fades a world sprite to a swatch colour and remembers the swatch.
#include "engine/render/SpriteRenderer.h"
#include "game/ui/animation/BaseAnimation.h"
#include "game/ui/animation/ColorSwatch.h"

class SwatchColorFader : public BaseAnimation {
  ENG_TYPE(SwatchColorFader, BaseAnimation)

  void Fields(eng::FieldVisitor& v) {
    v("_currentSwatch", _currentSwatch);
    v("_spriteRenderer", _spriteRenderer);
  }
  // Key frames of a clip on the same object call ApplySwatch and FadeToSwatch (with the element's
  // own timing) with the swatch as their argument.
  static void Methods(eng::MethodTable<SwatchColorFader>& m) {
    m.Add("ApplySwatch", &SwatchColorFader::ApplySwatch);
    m.Add("FadeToSwatch", &SwatchColorFader::FadeFromKeyFrame);
  }

  // Nothing when the sprite already has exactly the swatch's colour (the remembered swatch is then
  // left as it was).
  void ApplySwatch(ColorSwatch* swatch);
  // A plain colour tween over one read of the timing's time, after its delay, with the element's
  // easing. Timing: customTimingData when given, else the element's (with the settings' fallback).
  eng::Tween FadeToSwatch(ColorSwatch* swatch, AnimationTimingData* customTimingData = nullptr);
  eng::SpriteRenderer* GetSpriteRenderer() const { return _spriteRenderer.Get(); }
  void SetSpriteRenderer(eng::SpriteRenderer* sprite) { _spriteRenderer.Reset(sprite); }
  ColorSwatch* CurrentSwatch() const { return _currentSwatch; }

 private:
  void FadeFromKeyFrame(ColorSwatch* swatch) { FadeToSwatch(swatch); }
  ColorSwatch* _currentSwatch = nullptr;
  eng::Ref<eng::SpriteRenderer> _spriteRenderer;
};

#pragma once
// The confusion pulse on the sprite renderer of its own object (the sprite's alpha is kept).
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/effects/ConfusedEffectPulse.h"

class ConfusedEffectSprite : public ConfusedEffectPulse {
  ENG_TYPE(ConfusedEffectSprite, ConfusedEffectPulse)

  ConfusedEffectSprite() { colorAlive = eng::Color{234 / 255.0f, 0.3866667f, 148 / 255.0f, 1}; }

  void OnStart() override;

 protected:
  void ShowColor(eng::Color rgb) override;

 private:
  eng::Ref<eng::SpriteRenderer> _render;
};

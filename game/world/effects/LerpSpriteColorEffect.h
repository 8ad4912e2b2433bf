#pragma once
// Colour lerps of the venue's progress: the target is tinted from colorStart to colorEnd as the
// venue's progress ratio runs from 0 to 1 (clamped). LerpSpriteColorEffect tints a sprite,
// LerpTerrainColorEffect the fill of a path terrain.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/props/VenueAssetProgressItem.h"

// What both lerps share: the blend and its colours; subclasses give the colour to their target.
class LerpColorEffect : public VenueAssetProgressItem {
  ENG_TYPE(LerpColorEffect, VenueAssetProgressItem)

  eng::Color colorStart = eng::Color::White();
  eng::Color colorEnd = eng::Color::White();

  void Fields(eng::FieldVisitor& v) {
    v("_ratio", _ratio);
    v("colorStart", colorStart);
    v("colorEnd", colorEnd);
  }

  void SetRatio(float value) {
    _ratio = value;
    UpdateToRatio();
  }
  // Copies the venue's ratio, then UpdateToRatio().
  void UpdateToVisibilityRatio() override;
  void UpdateToRatio() { ApplyColor(Blend(colorStart, colorEnd, _ratio)); }
  // colorStart blended toward colorEnd by the ratio, clamped to 0..1.
  static eng::Color Blend(eng::Color start, eng::Color end, float ratio);

 protected:
  virtual void ApplyColor(eng::Color) {}

 private:
  float _ratio = 0;
};

class LerpSpriteColorEffect : public LerpColorEffect {
  ENG_TYPE(LerpSpriteColorEffect, LerpColorEffect)

  eng::Ref<eng::SpriteRenderer> target;

  void Fields(eng::FieldVisitor& v) { v("target", target); }

 protected:
  void ApplyColor(eng::Color color) override {
    if (eng::SpriteRenderer* sprite = target.Get()) sprite->color = color;
  }
};

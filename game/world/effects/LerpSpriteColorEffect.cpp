/*
 * Runs the base class's update before copying its ratio, then recolours the target through the
 * subclass's ApplyColor.
 */
#include "game/world/effects/LerpSpriteColorEffect.h"

eng::Color LerpColorEffect::Blend(eng::Color start, eng::Color end, float ratio) {
  return eng::Color::Lerp(start, end, eng::mathf::Clamp01(ratio));
}

void LerpColorEffect::UpdateToVisibilityRatio() {
  VenueAssetProgressItem::UpdateToVisibilityRatio();
  _ratio = ratio;
  UpdateToRatio();
}

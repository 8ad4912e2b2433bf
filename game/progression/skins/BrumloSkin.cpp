/*
 * Loads a fighter skin's data, links it to its product and derives two colour variants.
 */
#include "game/progression/skins/BrumloSkin.h"

#include "game/economy/ProductSkin.h"

void BrumloSkin::Fields(eng::FieldVisitor& v) {
  v("color", color);
  v("levelSelectorBackgroundColor", levelSelectorBackgroundColor);
  v("trailColor", trailColor);
  v("trailMaterial", trailMaterial);
  v("product", product);
  v("characterAnimatedForUI", characterAnimatedForUI);
  v("character", character);
}

void BrumloSkin::OnCreate() {
  Skin::OnCreate();
  // Only an empty link is filled, so a product that already names a skin keeps it.
  if (auto* sells = dynamic_cast<ProductSkin*>(product); sells && !sells->_skin) sells->_skin = this;
}

namespace {
eng::Color Lerp(eng::Color a, eng::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

eng::Color BrumloSkin::GetContrastColor() const {
  // A channel of 0.5 becomes 0.5 + 0.5 x 0.3 = 0.65.
  return Lerp(color, eng::Color::White(), 0.3f);
}

eng::Color BrumloSkin::GetColorMixedWithAlpha(float t) const {
  // Sharing the colour channels means the blend changes alpha alone: 0.8 at t = 0.25 gives 0.6.
  eng::Color clear = color;
  clear.a = 0;
  return Lerp(color, clear, std::clamp(t, 0.0f, 1.0f));
}

#pragma once
// A fish of the piranha school; one in a thousand (a random value below RARE_CHANCE) wears the rare
// colour.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/water/Fish.h"

class Piranha : public Fish {
  ENG_TYPE(Piranha, Fish)

  static constexpr float RARE_CHANCE = 0.001f;

  eng::Ref<eng::SpriteRenderer> _renderer;
  eng::Color _rareColor = eng::Color::White();

  void Fields(eng::FieldVisitor& v) {
    v("_renderer", _renderer);
    v("_rareColor", _rareColor);
  }

  void OnStart() override;
  // Whether a draw of `value` (0..1) gives the rare colour.
  static bool IsRare(float value) { return value < RARE_CHANCE; }
};

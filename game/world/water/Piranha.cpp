/*
 * Runs the common fish start first, then draws once for the rare colour.
 */
#include "game/world/water/Piranha.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

void Piranha::OnStart() {
  Fish::OnStart();
  if (!IsRare(eng::Random::value())) return;
  if (eng::SpriteRenderer* renderer = _renderer.Get()) renderer->color = _rareColor;
}

/*
 * Stores the blended colour, then rebuilds the terrain; an empty target is skipped.
 */
#include "game/world/effects/LerpTerrainColorEffect.h"

void LerpTerrainColorEffect::ApplyColor(eng::Color color) {
  PathTerrain* terrain = target.Get();
  if (!terrain) return;
  terrain->fillColor = color;
  terrain->Rebuild();
}

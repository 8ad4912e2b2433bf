#pragma once
// Tints a path terrain's fill with the venue's progress (see LerpColorEffect).
#include "engine/core/Ref.h"
#include "game/world/decorations/PathTerrain.h"
#include "game/world/effects/LerpSpriteColorEffect.h"

class LerpTerrainColorEffect : public LerpColorEffect {
  ENG_TYPE(LerpTerrainColorEffect, LerpColorEffect)

  eng::Ref<PathTerrain> target;

  void Fields(eng::FieldVisitor& v) { v("target", target); }

 protected:
  void ApplyColor(eng::Color color) override;
};

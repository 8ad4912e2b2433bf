#pragma once
// Water: the base wave, then (for an item with a body) a splash instantiated at the item's x on the
// surface height of the water mesh (where the item is, for a zone without a mesh), with the impact
// ratio as its strength.
#include "game/world/water/Abyss.h"
#include "game/world/water/EnterWaterEffect.h"

class Water : public Abyss {
  ENG_TYPE(Water, Abyss)

  EnterWaterEffect* _prefabEnterWaterEffect = nullptr;  // the splash template; may be empty

  void Fields(eng::FieldVisitor& v) { v("_prefabEnterWaterEffect", _prefabEnterWaterEffect); }

  void ParseFallIntoAbyss(AbyssItem* item, eng::Rigidbody2D* body, float ratio) override;
};

#include "game/world/water/Water.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/world/water/AbyssItem.h"
#include "game/world/water/EnterWaterEffect.h"
#include "game/world/water/WaterMesh.h"

void Water::ParseFallIntoAbyss(AbyssItem* item, eng::Rigidbody2D* body, float ratio) {
  Abyss::ParseFallIntoAbyss(item, body, ratio);
  if (!body || !_prefabEnterWaterEffect) return;
  // On a surface the splash rises from its line; a zone without one (the sea seen from above) splashes
  // where the item went in.
  WaterMesh* surface = mesh.Get();
  const float y = surface ? surface->transform().position().y : item->transform().position().y;
  const eng::Vec3 at{item->transform().position().x, y, 0};
  eng::GameObject* splash = eng::Instantiate(_prefabEnterWaterEffect->gameObject(), at, 0);
  if (EnterWaterEffect* effect = splash ? splash->GetComponent<EnterWaterEffect>() : nullptr)
    effect->ratio = ratio;
}

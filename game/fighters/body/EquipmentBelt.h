#pragma once
// The belt a fighter wears in play: when it starts, with `enableBelt` set, the in-game picture of
// the belt's current grade on `image` (a vector picture as its shapes); otherwise the sprite is
// left as authored.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/body/EquipmentItem.h"
#include "game/progression/xp/Belt.h"

class EquipmentBelt : public EquipmentItem {
  ENG_TYPE(EquipmentBelt, EquipmentItem)

  Belt* belt = nullptr;
  eng::Ref<eng::SpriteRenderer> image;
  bool enableBelt = false;

  void Fields(eng::FieldVisitor& v) {
    v("belt", belt);
    v("image", image);
    v("enableBelt", enableBelt);
  }

  void OnStart() override;
};

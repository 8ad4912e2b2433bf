#pragma once
// The belt in menus: when it starts, the menu picture of the belt's current grade on its UI image.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/fighters/body/EquipmentItem.h"
#include "game/progression/xp/Belt.h"

class EquipmentBeltUI : public EquipmentItem {
  ENG_TYPE(EquipmentBeltUI, EquipmentItem)

  Belt* belt = nullptr;
  eng::Ref<eng::Image> image;

  void Fields(eng::FieldVisitor& v) {
    v("belt", belt);
    v("image", image);
  }

  void OnStart() override;
};

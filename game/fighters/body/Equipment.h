#pragma once
// Attaches equipment items to named points of its fighter's body.
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}
class EquipmentItem;

class Equipment : public eng::Component {
  ENG_TYPE(Equipment, eng::Component)

  // Walks the item's path one direct child per name from this object. A name that is not found
  // logs "Unable to find " + path and the deepest object found is the container.
  eng::GameObject& GetContainer(const EquipmentItem& item) const;
  // Puts the item under its container at local position 0, keeping its local rotation and scale.
  void Equip(EquipmentItem& item);
};

/*
 * Finds the place on the fighter's body that an item's path names and hangs the item there. Equip
 * relies on GetContainer returning an object in every case, so an item with a wrong path is still
 * attached, only higher up the tree.
 */
#include "game/fighters/body/Equipment.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/fighters/body/EquipmentItem.h"

namespace {
eng::Transform* DirectChild(const eng::Transform& parent, std::string_view name) {
  for (eng::Transform* child : parent.children())
    if (child->gameObject().name == name) return child;
  return nullptr;
}
}  // namespace

eng::GameObject& Equipment::GetContainer(const EquipmentItem& item) const {
  eng::Transform* at = &transform();
  const std::string& path = item.path;
  if (path.empty()) return at->gameObject();
  size_t begin = 0;
  for (;;) {
    // With the path "Body.Arm" the first pass has end 4 and takes "Body"; the next begins at 5,
    // finds no dot, takes "Arm" and stops.
    const size_t end = path.find('.', begin);
    const std::string_view name =
        std::string_view(path).substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    eng::Transform* next = DirectChild(*at, name);
    if (!next) {
      eng::Debug::LogError("Unable to find " + path);
      break;
    }
    at = next;
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return at->gameObject();
}

void Equipment::Equip(EquipmentItem& item) {
  eng::Transform& t = item.transform();
  // Read before the parent changes and written back afterwards, so the item keeps its own local
  // scale.
  const eng::Vec2 scale = t.localScale();
  t.SetParent(&GetContainer(item).transform(), false);
  t.SetLocalScale(scale);
  t.SetLocalPosition(eng::Vec3{0, 0, 0});
}

#pragma once
// Reuses short-lived objects: one group of live copies per template, keyed by the template's name.
// A copy is free while its object is inactive. Destroyed copies are dropped from their group at its
// next walk.
#include <map>
#include <string>
#include <vector>

#include "game/framework/managers/ManagerInstance.h"
#include "game/framework/PoolItem.h"

class PoolManager : public ManagerInstance<PoolManager> {
  ENG_TYPE(PoolManager, ManagerInstance<PoolManager>)

  using PoolGroup = std::vector<eng::Ref<PoolItem>>;

  // A free copy of the item's template placed at position and rotation and activated (moved to the
  // front of its group with putToFront), or a new copy. With destroyable false the copy survives
  // scene loads. The result is marked wasAddedViaPool.
  PoolItem* Get(PoolItem& item, eng::Vec3 position, float rotation, bool destroyable, bool putToFront);
  // The same for a template object; a template without a PoolItem gets one added to itself.
  PoolItem* Get(eng::GameObject& templateObject, eng::Vec3 position, float rotation, bool destroyable,
                bool putToFront);
  // The group of that name; created when missing with autoCreate, else nullptr.
  PoolGroup* GetPoolGroup(const std::string& id, bool autoCreate);
  static bool HasPoolItemBeenDestroyed(const eng::Ref<PoolItem>& item) { return !item; }
  // Puts back every active copy of the group after the first limit - 1 (every one for limit <= 1).
  void PutAllBackOfType(const std::string& itemName, int limit);
  void PutAllBackOfType(const eng::GameObject* templateObject, int limit);
  void PutAllBackOfType(const PoolItem* item, int limit);
  // Destroys the object of every live copy of the template's group and empties it.
  void DestroyByType(const eng::GameObject* templateObject);

 private:
  static void DropDestroyed(PoolGroup& group);
  std::map<std::string, PoolGroup> _groups;
};

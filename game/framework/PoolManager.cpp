/*
 * Hands out copies of a template, reusing an inactive one from the group under the template's name
 * before instantiating another, and takes copies back by having them deactivated. The groups hold
 * references that go empty when an object is destroyed, so Get and PutAllBackOfType purge them
 * before walking a group. Templates with the same name share one group.
 */
#include "game/framework/PoolManager.h"

#include <algorithm>

void PoolManager::DropDestroyed(PoolGroup& group) {
  std::erase_if(group, [](const eng::Ref<PoolItem>& r) { return HasPoolItemBeenDestroyed(r); });
}

PoolItem* PoolManager::Get(PoolItem& item, eng::Vec3 position, float rotation, bool destroyable,
                           bool putToFront) {
  eng::GameObject& templateObject = item.gameObject();
  // With autoCreate the group is never null, and std::map keeps it in place when other groups are
  // added.
  PoolGroup& group = *GetPoolGroup(templateObject.name, true);
  DropDestroyed(group);
  PoolItem* copy = nullptr;
  for (auto it = group.begin(); it != group.end(); ++it) {
    PoolItem* candidate = it->Get();
    if (!candidate->IsPoolable()) continue;
    candidate->transform().SetPosition(position);
    candidate->transform().SetRotation(rotation);
    candidate->gameObject().SetActive(true);
    // Moves only this copy and keeps the order of the rest: reusing c in a, b, c gives c, a, b.
    // The iterator is not used afterwards.
    if (putToFront) std::rotate(group.begin(), it, it + 1);
    copy = candidate;
    break;
  }
  if (!copy) {
    eng::GameObject* made = eng::Instantiate(templateObject, position, rotation);
    copy = eng::IsAlive(made) ? made->GetComponent<PoolItem>() : nullptr;
    if (!copy) {
      LogError("Could not make a pooled copy of " + templateObject.name);
      return nullptr;
    }
    group.emplace_back(copy);
  }
  // This applies to reused copies too, and a later Get with destroyable true does not undo it.
  if (!destroyable) eng::DontDestroyOnLoad(&copy->gameObject());
  copy->wasAddedViaPool = true;
  return copy;
}

PoolItem* PoolManager::Get(eng::GameObject& templateObject, eng::Vec3 position, float rotation,
                           bool destroyable, bool putToFront) {
  PoolItem* item = templateObject.GetComponent<PoolItem>();
  // The item is added to the template itself, so copies made from it carry one and later calls
  // find it.
  if (!item) item = templateObject.AddComponent<PoolItem>();
  if (!item) return nullptr;
  return Get(*item, position, rotation, destroyable, putToFront);
}

PoolManager::PoolGroup* PoolManager::GetPoolGroup(const std::string& id, bool autoCreate) {
  auto it = _groups.find(id);
  if (it != _groups.end()) return &it->second;
  if (!autoCreate) return nullptr;
  return &_groups[id];
}

void PoolManager::PutAllBackOfType(const std::string& itemName, int limit) {
  PoolGroup* group = GetPoolGroup(itemName, false);
  if (!group) return;
  DropDestroyed(*group);
  // Handles: putting one back may destroy or deactivate others.
  PoolGroup walk = *group;
  for (auto& ref : walk) {
    PoolItem* copy = ref.Get();
    if (!copy || !copy->gameObject().activeSelf()) continue;
    // With limit 3 and five active copies, the first two only lower the limit to 1 and stay out;
    // the other three are put back. Inactive copies do not count.
    if (limit <= 1) copy->PutBackInPool();
    --limit;
  }
}

void PoolManager::PutAllBackOfType(const eng::GameObject* templateObject, int limit) {
  if (!eng::IsAlive(templateObject)) return;
  if (const PoolItem* item = templateObject->GetComponent<PoolItem>()) PutAllBackOfType(item, limit);
}

void PoolManager::PutAllBackOfType(const PoolItem* item, int limit) {
  if (!eng::IsAlive(item)) return;
  PutAllBackOfType(item->GetName(), limit);
}

void PoolManager::DestroyByType(const eng::GameObject* templateObject) {
  if (!eng::IsAlive(templateObject)) return;
  PoolGroup* group = GetPoolGroup(templateObject->name, false);
  if (!group) return;
  for (auto& ref : *group)
    if (PoolItem* copy = ref.Get()) eng::Destroy(&copy->gameObject());
  // The emptied group stays in the map, so the next Get under this name makes a new copy.
  group->clear();
}

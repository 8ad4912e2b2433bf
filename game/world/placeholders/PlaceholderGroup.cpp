/*
 * On creation, picks one live placeholder of the group at random and calls its Spawn. PickSet
 * fills `sets` from the object's children when it finds the list empty, so later picks reuse that
 * list.
 */
#include "game/world/placeholders/PlaceholderGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/utils/TarnwickExtensions.h"
#include "game/world/placeholders/Placeholder.h"

void PlaceholderGroup::Fields(eng::FieldVisitor& v) {
  v("sets", sets);
  v("spawnOnAwake", spawnOnAwake);
}

void PlaceholderGroup::OnCreate() {
  if (!spawnOnAwake) return;
  if (Placeholder* picked = PickSet()) picked->Spawn();
}

Placeholder* PlaceholderGroup::PickSet() {
  if (sets.empty())
    for (Placeholder* p : gameObject().GetComponentsInChildren<Placeholder>(false)) sets.emplace_back(p);
  std::vector<Placeholder*> members;
  // Members that no longer resolve are left out before the draw, so the odds are shared among the
  // live ones.
  for (const eng::Ref<Placeholder>& member : sets)
    if (Placeholder* p = member.Get()) members.push_back(p);
  if (members.empty()) {
    eng::Debug::LogError("PlaceholderGroup " + gameObject().name +
                         " has no placeholder to pick: add members");
    return nullptr;
  }
  return TarnwickExtensions::PickRandom(members);
}

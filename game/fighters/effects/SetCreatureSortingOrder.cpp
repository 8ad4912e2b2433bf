/*
 * Takes the next number from a counter shared by all instances; one without a group uses up no
 * number.
 */
#include "game/fighters/effects/SetCreatureSortingOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"

void SetCreatureSortingOrder::OnCreate() {
  eng::SortingGroup* group = _group.Get();
  if (!group) {
    eng::Debug::LogError(gameObject().name + " meeds sorting group");
    return;
  }
  group->sortingOrder = Index++;
}

/*
 * Keeps a count of enabled groups across the program, so that a lookup can return at once when
 * there are none. Otherwise the lookup climbs the transform parents from the given object.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"

namespace eng {
namespace {
int enabledGroups = 0;
}  // namespace

void SortingGroup::Fields(FieldVisitor& v) {
  v("sortingLayerName", sortingLayerName);
  v("sortingOrder", sortingOrder);
}

void SortingGroup::OnEnable() {
  if (!_counted) ++enabledGroups;
  _counted = true;
}

void SortingGroup::OnDisable() {
  if (_counted) --enabledGroups;
  _counted = false;
}

// A group destroyed while still enabled gives its count back here; after OnDisable the flag is
// false, so nothing is subtracted twice.
SortingGroup::~SortingGroup() {
  if (_counted) --enabledGroups;
}

SortingGroup* SortingGroup::Of(const GameObject& object) {
  if (enabledGroups == 0) return nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* group = dynamic_cast<SortingGroup*>(c.get());
      if (group && group->_counted && group->isAlive()) return group;
    }
  }
  return nullptr;
}

int SortingGroup::LayerOrder(const SortingLayers& layers) {
  return _layerOrder.Get(layers, sortingLayerName);
}

}  // namespace eng

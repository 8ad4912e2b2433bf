/*
 * Writes one layer and order to the renderers of its object, and passes a change on to the other
 * components below.
 */
#include "game/world/effects/LayerSortingOrder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

void LayerSortingOrder::Apply(eng::Renderer* renderer) const {
  if (!renderer) return;
  renderer->sortingOrder = sortingOrder;
  renderer->sortingLayerName = sortingLayer;
}

void LayerSortingOrder::ApplyToOwnRenderers() const {
  for (eng::Renderer* renderer : gameObject().GetComponents<eng::Renderer>()) Apply(renderer);
}

void LayerSortingOrder::SetSortingOrder(const std::string& layer, int order, bool children) {
  // The old order is kept because the shift is measured from it: going from 5 to 10 takes a child
  // at 7 to 12.
  const int old = sortingOrder;
  sortingOrder = order;
  sortingLayer = layer;
  ApplyToOwnRenderers();
  onChange.Invoke();
  if (!children) return;
  for (LayerSortingOrder* other : gameObject().GetComponentsInChildren<LayerSortingOrder>(true)) {
    if (other == this) continue;
    // Passing false stops a second descent, which would shift deeper components more than once.
    other->SetSortingOrder(layer, order + other->sortingOrder - old, false);
  }
}

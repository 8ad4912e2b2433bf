#include "game/framework/LayerSortingOrderReadme.h"

#include <cmath>

#include "engine/core/Time.h"

void LayerSortingOrderReadme::OnUpdate() {
  LayerSortingOrder* target = _target.Get();
  if (!target) return;
  // nearbyint rounds halves to even in the default rounding mode.
  const int order = static_cast<int>(std::nearbyint(eng::Time::timeSinceLevelLoad()));
  target->SetSortingOrder(target->sortingLayer, order, true);
}

#pragma once
// One flying gain indicator of GainIndicators: a pooled item moving along a quadratic curve from
// `from` over `weight` to `to` in `duration` seconds; `callback` runs when it arrives.
#include <functional>

#include "game/framework/PoolItem.h"

class GainIndocatorItem : public PoolItem {
  ENG_TYPE(GainIndocatorItem, PoolItem)

  float ratio = 0;
  eng::Vec2 from, weight, to;
  float duration = 0.6f;
  std::function<void()> callback;
};

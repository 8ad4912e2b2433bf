/*
 * Credits an accepted coin in two ways: the currency receives the boosted amount, while the
 * statistics receive the plain value. Collect asks the base class first, so a refused coin changes
 * nothing here.
 */
#include "game/world/pickups/Coin.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/economy/boosters/BoosterCoins.h"
#include "game/economy/Currency.h"
#include "game/modes/Stat.h"

void Coin::Fields(eng::FieldVisitor& v) {
  v("_currency", _currency);
  v("_value", _value);
  v("_stats", _stats);
  v("_upgrade3xCoins", _upgrade3xCoins);
  v("_collectAnimation", _collectAnimation);
  v("_lineEffect", _lineEffect);
}

// With a value of 5 and a multiplier of 3 this gives 15 while the booster is in use, and 5 when
// the booster is idle or unset.
int Coin::GetValueWithMultiplier() const {
  if (!_upgrade3xCoins || !_upgrade3xCoins->IsInUse()) return _value;
  // Content values: the product is kept inside int rather than overflowing.
  const int64_t product = static_cast<int64_t>(_value) * _upgrade3xCoins->multiplier;
  // A product of 6,000,000,000 comes back as 2,147,483,647.
  return static_cast<int>(std::clamp<int64_t>(product, INT_MIN, INT_MAX));
}

void Coin::Collect(eng::GameObject* other) {
  if (!CollectBase(other)) return;
  if (eng::GameObject* line = _lineEffect.Get())
    line->transform().SetRotation(static_cast<float>(eng::Random::Range(0, 360)));
  if (eng::Animation* animation = _collectAnimation.Get()) animation->Play();
  if (_currency)
    _currency->Add(GetValueWithMultiplier());
  else
    eng::Debug::LogError("Coin '" + gameObject().name + "' has no _currency: set it in its template");
  // Statistics are credited even when the currency is unset; null entries are skipped.
  for (Stat* stat : _stats)
    if (stat) stat->Add(static_cast<float>(_value));
}

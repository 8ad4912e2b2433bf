#pragma once
// A coin pickup: credits its value (times the coins booster's multiplier while that booster is in
// use) to the coin currency, and its plain value to each coin statistic.
#include <vector>

#include "game/world/pickups/Collectable.h"

class BoosterCoins;
class Currency;
class Stat;
namespace eng {
class Animation;
class Transform;
}  // namespace eng

class Coin : public Collectable {
  ENG_TYPE(Coin, Collectable)

  Currency* _currency = nullptr;
  int _value = 1;
  std::vector<Stat*> _stats;
  BoosterCoins* _upgrade3xCoins = nullptr;
  eng::Ref<eng::Animation> _collectAnimation;  // may be empty
  eng::Ref<eng::GameObject> _lineEffect;       // may be empty

  void Fields(eng::FieldVisitor& v);

  // Unless refused: the base collection, the streak turned to a random whole angle, the collect
  // animation, GetValueWithMultiplier() to the currency and _value to every statistic.
  void Collect(eng::GameObject* other) override;
  int GetValueWithMultiplier() const;
};

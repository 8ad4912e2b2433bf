#pragma once
// Plays "GiveCoins" on `_animation` when the coins grow and "TakeCoins" when they shrink (a write of
// the same amount plays nothing), from the amount it saw when it started.
#include "engine/anim/Animation.h"
#include "game/economy/CountedObject.h"

class CoinsGiveAnimation : public eng::Component {
  ENG_TYPE(CoinsGiveAnimation, eng::Component)

  eng::Ref<eng::Animation> _animation;
  CountedObject* _currency = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("_animation", _animation);
    v("_currency", _currency);
  }

  void OnStart() override;
  void OnDestroy() override;
  void CurrencyChanged(CountedObject* countedObject);

 private:
  int _oldValue = -1;
  eng::Ref<CountedObject> _subscribed;
};

#pragma once
// The coin jar: fills in eleven steps of 30 coins (full from 330), shown as the normalised time of
// its animation's frozen "Volume" state and tweened over 0.3 s to each new step. A change that
// keeps the step does nothing.
#include "engine/anim/Animation.h"
#include "engine/tween/Tween.h"
#include "game/economy/CountedObject.h"

class CoinFill : public eng::Component {
  ENG_TYPE(CoinFill, eng::Component)

  static constexpr int COINS_PER_STEP = 30;
  static constexpr int STEPS = 11;

  eng::Ref<eng::Animation> _animation;
  CountedObject* _currency = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("_animation", _animation);
    v("_currency", _currency);
  }

  void OnStart() override;
  void OnDestroy() override;
  void CurrencyChanged(CountedObject* countedObject);
  // floor(coins / 30) / 11, clamped to 0..1 (0 for no coins or a debt).
  static float TargetRatio(int coins);

  float Ratio() const { return _ratio; }
  // Sets the "Volume" state's normalised time.
  void SetRatio(float value);

 private:
  float _oldRatio = -1;
  float _ratio = 0;
  eng::Tween _tween;
  eng::Ref<CountedObject> _subscribed;
};

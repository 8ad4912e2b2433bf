/*
 * Turns a coin amount into a jar level. CurrencyChanged gets the stepped target from TargetRatio
 * and tweens towards it, and SetRatio passes each value in between to the animation.
 */
#include "game/ui/hud/CoinFill.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

float CoinFill::TargetRatio(int coins) {
  // 100 coins make 3 steps, a ratio of 3/11; 400 make 13, which the clamp brings down to 1.
  int steps = coins / COINS_PER_STEP;  // truncation equals floor for the non-negative amounts shown
  if (coins < 0) steps = 0;
  return std::clamp(static_cast<float>(steps) * (1.0f / static_cast<float>(STEPS)), 0.0f, 1.0f);
}

void CoinFill::OnStart() {
  if (_currency) {
    _currency->OnChange.Add(this, &CoinFill::CurrencyChanged);
    _subscribed.Reset(_currency);
  }
  if (eng::Animation* animation = _animation.Get()) {
    animation->Play();
    // At speed 0 the state does not advance by itself, leaving its time to SetRatio.
    if (eng::AnimationState* volume = animation->GetState("Volume")) volume->SetSpeed(0);
  }
  CurrencyChanged(_currency);
}

void CoinFill::OnDestroy() {
  // The tween's lambdas capture this, so it must end before the component does.
  _tween.Kill();
  if (CountedObject* source = _subscribed.Get()) source->OnChange.Remove(this, &CoinFill::CurrencyChanged);
}

void CoinFill::SetRatio(float value) {
  _ratio = value;
  if (_animation)
    if (eng::AnimationState* volume = _animation->GetState("Volume")) volume->SetNormalizedTime(value);
}

void CoinFill::CurrencyChanged(CountedObject*) {
  float target = TargetRatio(_currency ? _currency->Amount() : 0);
  // Exact comparison works because equal steps compute the same float. The initial -1 lies outside
  // 0..1, so the first call always tweens.
  if (target == _oldRatio) return;
  _tween.Kill();
  _tween = eng::Tweens::To([this] { return _ratio; }, [this](float v) { SetRatio(v); }, target, 0.3f)
               .SetEase(eng::Ease::Linear)
               .SetTarget(this);
  _oldRatio = target;
}

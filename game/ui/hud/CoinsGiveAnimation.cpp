/*
 * Compares each reported amount with the last one seen, _oldValue, to choose between the give and
 * take clips.
 */
#include "game/ui/hud/CoinsGiveAnimation.h"

void CoinsGiveAnimation::OnStart() {
  if (!_currency) return;
  // Recorded before subscribing, so the balance already held plays nothing. From 50, a change to
  // 80 plays GiveCoins and a further one to 60 plays TakeCoins.
  _oldValue = _currency->Amount();
  _currency->OnChange.Add(this, &CoinsGiveAnimation::CurrencyChanged);
  _subscribed.Reset(_currency);
}

void CoinsGiveAnimation::OnDestroy() {
  if (CountedObject* source = _subscribed.Get()) source->OnChange.Remove(this, &CoinsGiveAnimation::CurrencyChanged);
}

void CoinsGiveAnimation::CurrencyChanged(CountedObject* countedObject) {
  if (!countedObject) return;
  const int amount = countedObject->Amount();
  if (amount == _oldValue) return;
  if (eng::Animation* animation = _animation.Get()) animation->Play(amount > _oldValue ? "GiveCoins" : "TakeCoins");
  _oldValue = amount;
}

/*
 * Turns a currency's amount into text. StartCounting hooks UpdateText to the currency's OnChange
 * event and calls it once directly; later changes come in through the event. Whichever of the two
 * first needs a base amount stores it, and `_startCurrencyAmountSet` keeps later calls from taking
 * it again.
 */
#include "game/ui/hud/CurrencyUIUpdater.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "game/economy/CountedObjectGraphicsManager.h"
#include "game/framework/utils/StringUtils.h"

void CurrencyUIUpdater::OnStart() {
  if (startCountOnStart) StartCounting();
}

void CurrencyUIUpdater::OnDestroy() {
  // Goes through `_subscribed`, not `currency`: it is the object the handler was added to, and it
  // is empty if counting never started.
  if (CountedObject* source = _subscribed.Get())
    source->OnChange.Remove(this, &CurrencyUIUpdater::UpdateText);
}

int CurrencyUIUpdater::GetZeroCoinCountValue() {
  return currency ? currency->Amount() : 0;
}

void CurrencyUIUpdater::StartCounting() {
  if (!currency) return;
  if (textComponent) textComponent->SetText(std::to_string(currency->Amount()));
  currency->OnChange.Remove(this, &CurrencyUIUpdater::UpdateText);
  currency->OnChange.Add(this, &CurrencyUIUpdater::UpdateText);
  _subscribed.Reset(currency);
  if (countFromZero && !_startCurrencyAmountSet) {
    _startCurrencyAmount = GetZeroCoinCountValue();
    _startCurrencyAmountSet = true;
  }
  if (imageComponent && CountedObjectGraphicsManager::HasInstance()) {
    if (CountedObjectGraphics* graphics = CountedObjectGraphicsManager::script()->GetGraphicsFor(currency)) {
      imageComponent->sprite = graphics->icon40;
      imageComponent->SetColor(graphics->iconColor);
      imageComponent->SetNativeSize();
    }
  }
  UpdateText(nullptr);
}

void CurrencyUIUpdater::UpdateText(CountedObject*) {
  if (!currency) return;
  int32_t amount = currency->Amount();
  if (_hideIfZero) gameObject().SetActive(amount != 0);
  if (countFromZero && !_startCurrencyAmountSet) {
    _startCurrencyAmount = GetZeroCoinCountValue();
    _startCurrencyAmountSet = true;
  }
  // In 64 bits: the difference of two 32-bit amounts cannot overflow there.
  int64_t value = static_cast<int64_t>(amount) - _startCurrencyAmount;
  // With a base of 100, an amount of 130 shows 30. Spending down to 90 gives -10, so the base
  // becomes 90 and the count 0; earning 5 more then shows 5.
  if (value < 0) {
    _startCurrencyAmount = GetZeroCoinCountValue();
    value = static_cast<int64_t>(amount) - _startCurrencyAmount;
  }
  std::string shown = Tarnwick::Utils::StringUtils::FormatAsCoins(static_cast<float>(value));
  if (!textComponent) return;
  textComponent->SetText(text.empty() ? shown
                                      : Tarnwick::Utils::StringUtils::ReplaceAll(text, "[COINS]", shown));
}

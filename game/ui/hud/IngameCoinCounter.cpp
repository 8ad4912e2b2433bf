#include "game/ui/hud/IngameCoinCounter.h"

#include "game/framework/utils/StringUtils.h"

void IngameCoinCounter::OnStart() {
  if (stat) stat->Change.Add(this, &IngameCoinCounter::UpdateText);
  UpdateText();
}

void IngameCoinCounter::OnDestroy() {
  // The statistic is an asset that may outlive the scene; the handler is owner-bound as well.
  if (stat) stat->Change.Remove(this, &IngameCoinCounter::UpdateText);
}

void IngameCoinCounter::UpdateText() {
  float amount = stat ? stat->Amount() : 0.0f;
  std::string shown = "+0";
  if (amount > 0) {
    if (_increaseAnimation) {
      _increaseAnimation->Stop();
      _increaseAnimation->Play("InGameCoinsIncrease");
    }
    shown = "+" + Tarnwick::Utils::StringUtils::FormatAsCoins(amount);
  }
  if (textComponent) textComponent->SetText(shown);
}

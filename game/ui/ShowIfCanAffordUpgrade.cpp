/*
 * Listens to the currencies of the tree's priced upgrades while enabled and sets the target's
 * visibility from IsUpgradeable after each change.
 */
#include "game/ui/ShowIfCanAffordUpgrade.h"

#include "game/economy/Currency.h"
#include "game/economy/Price.h"
#include "game/progression/upgrades/UpgradeTemplate.h"

void ShowIfCanAffordUpgrade::OnEnable() {
  // Drops earlier subscriptions first, so enabling twice does not leave doubled handlers.
  OnDisable();
  if (upgrades) {
    for (UpgradeTemplate* upgrade : upgrades->upgrades) {
      Price* price = upgrade ? upgrade->GetPrice() : nullptr;
      Currency* currency = price ? price->GetCurrency() : nullptr;
      if (!currency) continue;
      // Token and source are pushed together: entry i of one list belongs to entry i of the other,
      // which OnDisable relies on.
      _tokens.push_back(currency->OnChange.Add(this, [this](CountedObject* c) { CurrencyChanged(c); }));
      _sources.emplace_back(currency);
    }
  }
  ShowOrHide();
}

void ShowIfCanAffordUpgrade::OnDisable() {
  for (size_t i = 0; i < _tokens.size() && i < _sources.size(); ++i)
    if (CountedObject* source = _sources[i].Get()) source->OnChange.Remove(_tokens[i]);
  _tokens.clear();
  _sources.clear();
}

void ShowIfCanAffordUpgrade::ShowOrHide() {
  if (eng::GameObject* shown = target.Get()) shown->SetActive(upgrades && upgrades->IsUpgradeable());
}

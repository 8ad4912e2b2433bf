/*
 * Drives one row of the upgrade screen from the bound upgrade, the currency of its current price
 * and the language manager. SetUpgrade fills the row and subscribes; after that, a change of the
 * upgrade refreshes products, level and buttons, while a change of the currency refreshes only the
 * buttons. The level text is animated through _level, which the tween both reads and writes.
 * Unsubscribe drops both subscriptions and runs before each new binding and on destruction.
 */
#include "game/progression/upgrades/UpgradeSection.h"

#include <cmath>

#include "engine/platform/Localization.h"
#include "engine/tween/Tweens.h"
#include "game/economy/Currency.h"
#include "game/economy/Product.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/progression/upgrades/UnlockUpgradeWithLevelButton.h"
#include "game/progression/upgrades/UpgradeBrumlo.h"
#include "game/ui/UIVectorImage.h"
#include "game/ui/buttons/ButtonOpenHelpOverlay.h"
#include "game/ui/buttons/purchase/BrumloPurchaseButtonUpgrades.h"
#include "game/ui/buttons/purchase/BrumloPurchaseWithAdButton.h"

namespace {
constexpr float COUNT_TIME = 0.4f;
}

void UpgradeSection::Fields(eng::FieldVisitor& v) {
  v("title", title);
  v("icon", icon);
  v("levelText", levelText);
  v("purchaseButton", purchaseButton);
  v("purchaseWithAdButton", purchaseWithAdButton);
  v("helpButton", helpButton);
  v("brumloUpgrade", brumloUpgrade);
  v("unlockButton", unlockButton);
}

void UpgradeSection::OnCreate() {
  if (LanguageManager* manager = LanguageManager::script()) manager->RegisterCustomLocalization(this);
}

void UpgradeSection::OnEnable() {
  // The row can be enabled before SetUpgrade has run; CountLevelTo dereferences the upgrade
  // without a check of its own, so the count must wait until one is bound.
  if (!_hasBeenCreated || !brumloUpgrade) return;
  SetLevel(0);
  CountLevelTo(0.2f, eng::Ease::OutExpo);
}

void UpgradeSection::OnDestroy() {
  if (LanguageManager::HasInstance())
    if (LanguageManager* manager = LanguageManager::script()) manager->RemoveCustomLoclization(this);
  Unsubscribe();
}

void UpgradeSection::SetLevel(int level) {
  _level = level;
  if (levelText) levelText->SetText(std::to_string(level));
}

void UpgradeSection::SetUpgrade(UpgradeBrumlo* upgrade) {
  // Must come before brumloUpgrade is overwritten, as the old upgrade could not be reached
  // afterwards and would go on calling this row. It also keeps a second binding of the same
  // upgrade from subscribing twice.
  Unsubscribe();
  brumloUpgrade = upgrade;
  // With null the row is unbound and keeps showing its last content.
  if (!upgrade) return;
  SetProducts();
  if (unlockButton) unlockButton->upgrade = upgrade;
  if (ButtonOpenHelpOverlay* help = helpButton.Get()) {
    help->headerText = upgrade->title;
    help->bodyText = upgrade->description;
    help->sprite = upgrade->helpIcon;
    help->spritePivot = upgrade->helpIconPivot;
  }
  if (icon) ShowPicture(*icon, upgrade->icon);
  Translate();
  // A new row starts from the initial _level of 1, so an upgrade at step 4 counts from 1 to 5.
  CountLevelTo(0.2f, eng::Ease::OutExpo);
  ShowHideButtons();
  _hasBeenCreated = true;
  upgrade->Changed.Add(this, &UpgradeSection::OnUpgradeChanged);
}

void UpgradeSection::SetProducts() {
  if (purchaseButton) purchaseButton->SetProduct(brumloUpgrade->GetProduct());
  if (purchaseWithAdButton) purchaseWithAdButton->SetProduct(brumloUpgrade->GetProduct());
  // A finite upgrade's steps may be priced in different currencies: follow the current one.
  Price* price = brumloUpgrade->GetPrice();
  Currency* currency = price ? price->GetCurrency() : nullptr;
  // An unchanged currency keeps its subscription, so repeated calls do not add the handler again.
  if (currency == _currency) return;
  if (_currency) _currency->OnChange.Remove(this, &UpgradeSection::OnCurrencyChanged);
  _currency = currency;
  if (_currency) _currency->OnChange.Add(this, &UpgradeSection::OnCurrencyChanged);
}

void UpgradeSection::Translate() {
  if (!brumloUpgrade || !title) return;
  const eng::Localization* service = eng::Localization::TryCurrent();
  const std::string translated = service ? service->GetTranslation(brumloUpgrade->title) : std::string();
  // Without a localization service the string is empty too, so the placeholder covers both cases.
  title->SetText(translated.empty() ? MISSING_TRANSLATION : translated);
}

void UpgradeSection::ShowHideButtons() {
  if (!brumloUpgrade) return;
  BrumloPurchaseButtonUpgrades* coins = purchaseButton.Get();
  BrumloPurchaseWithAdButton* video = purchaseWithAdButton.Get();
  // Progress reaches 1 at the last step: with 5 steps, step 4 gives 4 / 4. Upgrades with no more
  // steps than required end up here as well.
  if (brumloUpgrade->GetProgress() >= 1 || !brumloUpgrade->IsUpgradeable()) {
    if (coins) {
      coins->Disable();
      coins->UpdatePriceVisualMax();
    }
    if (video) video->gameObject().SetActive(false);
    return;
  }
  if (coins) {
    if (!coins->IsEnabled()) coins->Enable();
    coins->UpdatePriceVisual();
  }
  if (video) {
    Price* price = brumloUpgrade->GetPrice();
    // Without a price there is nothing to pay for by video, so the button is hidden.
    video->gameObject().SetActive(price && !price->CanAfford());
  }
}

void UpgradeSection::OnUpgradeChanged() {
  if (!brumloUpgrade) return;
  // Comes first because the new step of a finite upgrade may have another product and currency,
  // which ShowHideButtons below relies on.
  SetProducts();
  CountLevelTo(0.1f, eng::Ease::InOutSine);
  if (icon) {
    // A punch cut short leaves the object at an in-between scale. Resetting it to 1 before the
    // next punch keeps quick purchases from gradually changing its size.
    _iconTween.Kill();
    icon->transform().SetLocalScale({1, 1});
    _iconTween = eng::Tweens::PunchScale(*icon, {0.25f, 0.25f}, 0.2f, 4, 1).SetEase(eng::Ease::OutExpo);
  }
  if (title) {
    _titleTween.Kill();
    title->transform().SetLocalScale({1, 1});
    _titleTween = eng::Tweens::PunchScale(*title, {0.1f, 0.1f}, 0.2f, 4, 1).SetEase(eng::Ease::OutExpo);
  }
  ShowHideButtons();
}

void UpgradeSection::CountLevelTo(float delay, eng::Ease ease) {
  // Two running counts would both write _level, so the previous one is stopped first.
  _levelTween.Kill();
  // Steps count from 0 but are shown from 1, so step 0 appears as level 1. At the largest int the
  // addition would overflow, so the step is used as it is.
  const int target = brumloUpgrade->CurrStep() < std::numeric_limits<int>::max() ? brumloUpgrade->CurrStep() + 1
                                                                               : brumloUpgrade->CurrStep();
  // Reading _level lets a new count go on from the number now shown. Values in between are
  // rounded, so 2.5 appears as 3.
  _levelTween = eng::Tweens::To([this] { return static_cast<float>(_level); },
                                [this](float value) { SetLevel(static_cast<int>(std::lround(value))); },
                                static_cast<float>(target), COUNT_TIME)
                    .SetDelay(delay)
                    .SetEase(ease)
                    .SetTarget(&gameObject());
}

void UpgradeSection::Unsubscribe() {
  if (brumloUpgrade) brumloUpgrade->Changed.Remove(this, &UpgradeSection::OnUpgradeChanged);
  if (_currency) _currency->OnChange.Remove(this, &UpgradeSection::OnCurrencyChanged);
  // Cleared so that SetProducts sees a difference and subscribes again, even if the next upgrade
  // has the same currency.
  _currency = nullptr;
}

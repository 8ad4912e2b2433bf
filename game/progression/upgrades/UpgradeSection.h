#pragma once
// One row of the upgrade screen: the upgrade's icon, translated name and level number, a coin
// purchase button, a purchase-by-video button and the level badge of a locked upgrade. The level
// number counts up when the row first appears (from 1), when it is enabled again (from 0) and when
// the upgrade changes (with a punch of icon and title). The buttons follow the price and the
// player's coins: the video purchase is offered exactly while the coins do not cover the price.
// Endless and finite upgrades alike: the buttons sell the upgrade's product for its next step, and
// a finite upgrade at its last step shows "MAX". An icon that is a picture of vector shapes is
// drawn by the icon object's vector image.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ICustomLocalization.h"

class BrumloPurchaseButtonUpgrades;
class BrumloPurchaseWithAdButton;
class ButtonOpenHelpOverlay;
class CountedObject;
class Currency;
class UnlockUpgradeWithLevelButton;
class UpgradeBrumlo;

class UpgradeSection : public eng::Component, public ICustomLocalization {
  ENG_TYPE(UpgradeSection, eng::Component)

  static constexpr const char* MISSING_TRANSLATION = "TRANSLATE";

  eng::Ref<eng::Text> title;
  eng::Ref<eng::Image> icon;
  eng::Ref<eng::Text> levelText;
  eng::Ref<BrumloPurchaseButtonUpgrades> purchaseButton;
  eng::Ref<BrumloPurchaseWithAdButton> purchaseWithAdButton;
  eng::Ref<ButtonOpenHelpOverlay> helpButton;  // gets the upgrade's name, help text and picture
  UpgradeBrumlo* brumloUpgrade = nullptr;
  eng::Ref<UnlockUpgradeWithLevelButton> unlockButton;
  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  int Level() const { return _level; }
  // Shows the value as a whole number.
  void SetLevel(int level);
  // Binds the row to the upgrade: products, badge, icon, title, the start-up count and the
  // subscriptions to the upgrade's Changed and to its price currency's changes.
  void SetUpgrade(UpgradeBrumlo* upgrade);
  // The title's translation, or "TRANSLATE" when it has none.
  void Translate() override;
  // Fully upgraded or not upgradeable: the coin button disabled and showing "MAX", the video button
  // hidden. Otherwise the coin button enabled with its price; the video button shown exactly when
  // the price cannot be afforded.
  void ShowHideButtons();

 private:
  void OnUpgradeChanged();
  // Both buttons get the upgrade's product; the price currency followed is the new price's.
  void SetProducts();
  void OnCurrencyChanged(CountedObject*) { ShowHideButtons(); }
  void CountLevelTo(float delay, eng::Ease ease);
  void Unsubscribe();

  eng::Tween _levelTween, _iconTween, _titleTween;
  bool _hasBeenCreated = false;
  int _level = 1;
  Currency* _currency = nullptr;  // the price currency followed
};

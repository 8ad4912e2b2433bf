/*
 * Hides the object while the booster holds uses, the reverse of BoosterVisual, and shows it when
 * no booster is set.
 */
#include "game/economy/boosters/HideIfHaveBooster.h"

#include "engine/core/GameObject.h"

void HideIfHaveBooster::OnStart() {
  Refresh();
  // Subscribed even if Refresh has just deactivated the object, so running out of uses can show it
  // again.
  if (_upgrade && _upgrade->GetCountedObject())
    _upgrade->GetCountedObject()->OnChange.Add(this, &HideIfHaveBooster::Refresh);
}

void HideIfHaveBooster::OnDestroy() {
  if (_upgrade && _upgrade->GetCountedObject())
    _upgrade->GetCountedObject()->OnChange.Remove(this, &HideIfHaveBooster::Refresh);
}

void HideIfHaveBooster::Refresh(CountedObject*) {
  gameObject().SetActive(!(_upgrade && _upgrade->IsInUse()));
}

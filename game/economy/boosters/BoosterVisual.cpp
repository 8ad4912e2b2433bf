/*
 * Ties the object's active state to the booster's count and passes spent uses on to OnUpgradeUsed.
 * Without a booster nothing is subscribed and the active state is left alone.
 */
#include "game/economy/boosters/BoosterVisual.h"

#include "engine/core/GameObject.h"

void BoosterVisual::OnStart() {
  if (!upgrade) return;
  if (CountedObject* uses = upgrade->GetCountedObject())
    uses->OnChange.Add(this, &BoosterVisual::HandleChange);
  upgrade->Used.Add(this, &BoosterVisual::HandleUsed);
  // The events report only later changes, so the initial state has to be set here.
  ShowOrHide();
}

void BoosterVisual::OnDestroy() {
  if (!upgrade) return;
  if (CountedObject* uses = upgrade->GetCountedObject())
    uses->OnChange.Remove(this, &BoosterVisual::HandleChange);
  upgrade->Used.Remove(this, &BoosterVisual::HandleUsed);
}

void BoosterVisual::Show() {
  gameObject().SetActive(true);
}

void BoosterVisual::Hide() {
  gameObject().SetActive(false);
}

void BoosterVisual::ShowOrHide() {
  if (upgrade && upgrade->IsInUse())
    Show();
  else
    Hide();
}

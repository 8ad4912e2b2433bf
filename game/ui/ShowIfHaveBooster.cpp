/*
 * Subscribes from start to destruction rather than by enabling, because the component deactivates
 * its own object and must still hear the change that shows it again.
 */
#include "game/ui/ShowIfHaveBooster.h"

#include "engine/core/GameObject.h"

void ShowIfHaveBooster::OnStart() {
  UpdateToState();
  if (CountedObject* uses = _upgrade ? _upgrade->GetCountedObject() : nullptr) {
    uses->OnChange.Add(this, &ShowIfHaveBooster::Changed);
    _subscribed.Reset(uses);
  }
}

void ShowIfHaveBooster::OnDestroy() {
  if (CountedObject* uses = _subscribed.Get()) uses->OnChange.Remove(this, &ShowIfHaveBooster::Changed);
}

void ShowIfHaveBooster::UpdateToState() {
  gameObject().SetActive(_upgrade && _upgrade->IsInUse());
}

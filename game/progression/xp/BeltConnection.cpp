/*
 * Ties a component to its belt's change event and passes the current look to the virtual
 * OnChanged.
 */
#include "game/progression/xp/BeltConnection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progression/xp/Belt.h"

void BeltConnection::OnStart() {
  if (!belt) {
    eng::Debug::LogWarning(gameObject().name + ": " + GetType().name + " without a belt shows nothing");
    return;
  }
  belt->OnChange.Add(this, &BeltConnection::HandleChange);
  // Shows the present look by hand, as the handler covers only later writes.
  OnChanged(belt->GetCurrentBelt());
}

void BeltConnection::OnDestroy() {
  // Otherwise the belt's event would keep a handler into a destroyed component.
  if (belt) belt->OnChange.Remove(this);
}

void BeltConnection::HandleChange(CountedObject*) {
  OnChanged(belt->GetCurrentBelt());
}

void BeltConnection::Fields(eng::FieldVisitor& v) {
  v("belt", belt);
}

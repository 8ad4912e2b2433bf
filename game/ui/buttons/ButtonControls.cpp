/*
 * Maps the switch's state index to the active control type in the settings' collection, in both
 * directions.
 */
#include "game/ui/buttons/ButtonControls.h"

#include "game/fighters/controls/ControlsCollection.h"
#include "game/fighters/player/GameSettings.h"

void ButtonControls::Fields(eng::FieldVisitor& v) { v("_settings", _settings); }

int ButtonControls::GetStartState() {
  // Yields -1 without settings or a collection.
  return _settings && _settings->mainControls ? _settings->mainControls->GetIndexOfActiceControls() : -1;
}

void ButtonControls::OnStateChanged(int stateIndex) {
  ButtonSwitch::OnStateChanged(stateIndex);
  if (!_settings || !_settings->mainControls) return;
  // An index without a control type leaves the stored choice as it was.
  if (const ControlType* type = _settings->mainControls->GetControlTypeByIndex(stateIndex))
    _settings->mainControls->SetActiveControlType(type);
}

/*
 * Keeps the seen flag in local preferences under the intro's id. With an empty id the intro reads
 * as unseen and marking it stores nothing.
 */
#include "game/framework/IntroData.h"

#include "engine/storage/Prefs.h"
#include "game/fighters/controls/ControlType.h"

void IntroData::Fields(eng::FieldVisitor& v) {
  v("id", id);
  v("scene", scene);
  v("_targetControls", _targetControls);
}

bool IntroData::HasSeen() const { return !id.empty() && eng::Prefs::GetInt(id, 0) == 1; }

void IntroData::SetHasSeen(bool seen) {
  if (!id.empty()) eng::Prefs::SetInt(id, seen ? 1 : 0);
}

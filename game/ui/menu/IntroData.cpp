#include "game/ui/menu/IntroData.h"

#include <map>
#include <utility>

#include "engine/assets/ContentDatabase.h"
#include "engine/storage/Prefs.h"
#include "game/fighters/controls/ControlType.h"

void IntroData::Fields(eng::FieldVisitor& v) {
  v("id", id);
  v("scene", scene);
  v("_targetControls", _targetControls);
}

void IntroData::ValidateContent(eng::ContentIssues& issues) {
  if (id.empty()) {
    issues.Report("id", "an intro needs its own id: it names the preference of its seen flag");
    return;
  }
  // Every intro read so far, by content database and id: a second live intro of the same content
  // with the same id would share its flag. Another database (the program started again, an editor
  // beside the game) holds its own copy of the same intro.
  static std::map<std::pair<const eng::ContentDatabase*, std::string>, eng::Ref<IntroData>> seen;
  eng::Ref<IntroData>& first = seen[{&issues.database(), id}];
  if (IntroData* other = first.Get(); other && other != this) {
    issues.Report("id", "the id \"" + id + "\" is already the id of the intro " + other->GetName() +
                            "; every intro needs its own id");
    return;
  }
  first.Reset(this);
}

bool IntroData::UseFor(const ControlType* controlType) const {
  return controlType && controlType == _targetControls;
}

bool IntroData::HasSeen() const {
  return !id.empty() && eng::Prefs::GetInt(id, 0) == 1;
}

void IntroData::SetHasSeen(bool seen) {
  if (id.empty()) {
    eng::Debug::LogError("IntroData " + GetName() + ": an intro without an id cannot remember being seen");
    return;
  }
  if (seen) eng::Prefs::SetInt(id, 1);
}

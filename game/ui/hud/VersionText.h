#pragma once
// "V" and the application version, written once when it starts.
#include "engine/ui/Text.h"

class VersionText : public eng::Component {
  ENG_TYPE(VersionText, eng::Component)

  eng::Ref<eng::Text> _versionText;

  void Fields(eng::FieldVisitor& v) { v("_versionText", _versionText); }

  void OnStart() override;
};

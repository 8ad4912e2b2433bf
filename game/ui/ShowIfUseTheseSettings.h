#pragma once
// Keeps its object only on the platforms it is for: when created, the object is destroyed unless
// `_settings` lists the active platform settings (the settings manager's).
#include <vector>

#include "engine/core/Component.h"
#include "game/framework/managers/TarnwickSettings.h"

class ShowIfUseTheseSettings : public eng::Component {
  ENG_TYPE(ShowIfUseTheseSettings, eng::Component)

  std::vector<TarnwickSettings*> _settings;

  void Fields(eng::FieldVisitor& v) { v("_settings", _settings); }

  void OnCreate() override;
};

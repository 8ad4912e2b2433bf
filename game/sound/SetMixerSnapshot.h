#pragma once
// Selects a mixer snapshot when it starts (over 0.2 s). Content rule: the sound manager's mixer must
// have the snapshot; at run time a missing one is logged and skipped by the manager.
#include <string>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Component.h"

class SetMixerSnapshot : public eng::Component, public eng::ContentValidated {
  ENG_TYPE(SetMixerSnapshot, eng::Component)

  static constexpr float FADE_TIME = 0.2f;
  std::string snapshotId;
  void Fields(eng::FieldVisitor& v) { v("snapshotId", snapshotId); }

  void OnStart() override;
  // The mixer on templates/SoundManager.json must have snapshotId.
  void ValidateContent(eng::ContentIssues& issues) override;
};

#pragma once
// Holds once after an update: the version stored under "overlayresolver_version" differs from the
// application's. A fresh install stores its version when the condition is created (nothing to announce);
// showing the screen stores the current version.

#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionNewThisUpdate : public OverlayResolverCondition {
  ENG_TYPE(ConditionNewThisUpdate, OverlayResolverCondition)

  static constexpr const char* SAVE_PREFIX = "version";

  void Fields(eng::FieldVisitor&) {}

  void OnCreate() override;
  bool MeetsCondition() override;
  void Picked() override;
};

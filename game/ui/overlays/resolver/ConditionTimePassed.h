#pragma once
// Makes a screen recur: holds once capInSeconds have passed on the timer
// "overlayresolver_" + id + "_time". The timer starts when the condition is first created (so the
// screen waits capInSeconds from the first session) and restarts when the screen is shown.

#include <string>

#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionTimePassed : public OverlayResolverCondition {
  ENG_TYPE(ConditionTimePassed, OverlayResolverCondition)

  int capInSeconds = 100;
  std::string id;

  void Fields(eng::FieldVisitor& v) {
    v("capInSeconds", capInSeconds);
    v("id", id);
  }

  void OnCreate() override;
  bool MeetsCondition() override;
  void Picked() override;
  std::string TimerId() const { return GetSaveId(id + "_time"); }
};

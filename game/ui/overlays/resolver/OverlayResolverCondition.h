#pragma once
// One rule of a resolver candidate. MeetsCondition only looks: testing never changes what a later
// test sees. A condition that changes state when its screen is shown does it in Picked, which the
// resolver runs when it opens the candidate's screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OverlayResolverItem;

class OverlayResolverCondition : public eng::Component {
  ENG_TYPE(OverlayResolverCondition, eng::Component)

  // The candidate this condition belongs to; set by the candidate when it is created.
  eng::Ref<OverlayResolverItem> resolver;

  void Fields(eng::FieldVisitor&) {}

  // Here: false.
  virtual bool MeetsCondition() { return false; }
  // Here: nothing.
  virtual void Picked() {}

  // "overlayresolver_" + suffix.
  static std::string GetSaveId(const std::string& suffix);
  // The views counter of this condition's candidate (0 without a candidate).
  int Views() const;
};

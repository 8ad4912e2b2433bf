#pragma once
// One candidate of an OverlayResolver: a screen template and the conditions that must all hold for
// it to be shown. Testing the conditions only reads state; what a showing changes is done by the
// conditions' Picked, run when the resolver opens the screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Overlay;
class OverlayResolverCondition;

class OverlayResolverItem : public eng::Component {
  ENG_TYPE(OverlayResolverItem, eng::Component)

  // The template of the screen to open.
  eng::Ref<Overlay> overlay;
  // All must hold; empty entries count as holding.
  std::vector<eng::Ref<OverlayResolverCondition>> _conditions;
  // Always eligible, whatever the conditions say.
  bool _debug = false;
  // The resolver waits for the screen to close, then walks again.
  bool isBlocking = true;

  void Fields(eng::FieldVisitor& v);

  // Gives every condition its back-reference to this candidate.
  void OnCreate() override;

  // _debug, or every condition holds, tested in list order up to the first that fails.
  bool ShouldShow();
  // Picked() on every condition, in list order.
  virtual void OverlayAdded(Overlay* instance);
};

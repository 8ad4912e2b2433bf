/*
 * Declares the condition that ties a candidate screen to the availability of one product, supplied
 * through Fields.
 */
#pragma once
// Holds while the product can be bought.

#include "game/economy/Product.h"
#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

// Keeps no count of showings, so the screen can qualify again while the product stays available.
class ConditionProductAvailable : public OverlayResolverCondition {
  ENG_TYPE(ConditionProductAvailable, OverlayResolverCondition)

  Product* product = nullptr;

  void Fields(eng::FieldVisitor& v) { v("product", product); }

  bool MeetsCondition() override;
};

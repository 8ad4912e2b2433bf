/*
 * Defers to the product at each test; an unassigned product does not qualify.
 */
#include "game/ui/overlays/resolver/ConditionProductAvailable.h"

#include "game/economy/Product.h"

bool ConditionProductAvailable::MeetsCondition() {
  return product && product->IsAvailable();
}

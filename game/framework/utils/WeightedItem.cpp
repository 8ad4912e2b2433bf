/*
 * Resolves the referenced object to an IWeightable on each call and passes it the threshold and
 * both weights; the comparison itself is left to that object.
 */
#include "game/framework/utils/WeightedItem.h"

#include "engine/core/GameObject.h"

void WeightedItem::Fields(eng::FieldVisitor& v) {
  v("_weightableItem", _weightableItem);
  v("_aboveOrBelow", _aboveOrBelow);
  v("_amount", _amount);
  v("_bonusIfFulfilled", _bonusIfFulfilled);
  v("_penaltyIfUnfulfilled", _penaltyIfUnfulfilled);
}

float WeightedItem::GetWeight() const {
  eng::Object* item = _weightableItem.Get();
  IWeightable* weightable = nullptr;
  // A null reference fails both casts and ends as weight 0.
  if (auto* component = dynamic_cast<eng::Component*>(item))
    weightable = component->gameObject().GetComponent<IWeightable>();
  else
    weightable = dynamic_cast<IWeightable*>(item);
  if (!weightable) return 0;
  return weightable->GetWeight(_aboveOrBelow, _amount, _bonusIfFulfilled, _penaltyIfUnfulfilled);
}

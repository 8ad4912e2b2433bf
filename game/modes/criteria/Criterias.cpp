/*
 * Combines the reports of single criteria into one win or failure event for the level.
 */
#include "game/modes/criteria/Criterias.h"

#include "game/modes/criteria/Criteria.h"

void Criterias::OnStart() {
  for (const eng::Ref<Criteria>& ref : list)
    if (Criteria* criteria = ref.Get()) {
      // OnDestroy unsubscribes from this record, so later changes to list do no harm.
      _followed.push_back(ref);
      criteria->Failed.Add(this, &Criterias::OnFailed);
      criteria->Fulfilled.Add(this, &Criterias::OnFulfilled);
    }
}

void Criterias::OnDestroy() {
  for (const eng::Ref<Criteria>& ref : _followed)
    if (Criteria* criteria = ref.Get()) {
      criteria->Failed.Remove(this, &Criterias::OnFailed);
      criteria->Fulfilled.Remove(this, &Criterias::OnFulfilled);
    }
  _followed.clear();
}

bool Criterias::IsAllFulfilled() const {
  for (const eng::Ref<Criteria>& ref : list) {
    const Criteria* criteria = ref.Get();
    // An empty reference counts as unfulfilled and blocks the win.
    if (!criteria || !criteria->IsFulfilled()) return false;
  }
  return true;
}

void Criterias::OnFulfilled(Criteria* criteria) {
  // With a push limit and a kill target, only the kill's report gets past this line, but the check
  // below still needs both verdicts.
  if (criteria && criteria->IsStanding()) return;
  if (IsAllFulfilled()) Fulfilled();
}

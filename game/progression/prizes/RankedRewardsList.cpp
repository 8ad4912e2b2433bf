/*
 * Builds the table's rows by cloning a template once at start; items added to the table later get
 * no row.
 */
#include "game/progression/prizes/RankedRewardsList.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/progression/prizes/RankedRewards.h"
#include "game/progression/prizes/RankedRewardsListItem.h"

void RankedRewardsList::Fields(eng::FieldVisitor& v) {
  v("_itemTemplate", _itemTemplate);
  v("rankedRewards", rankedRewards);
}

void RankedRewardsList::OnCreate() {
  // Hidden before OnStart clones it, so the template itself never appears as a row.
  if (_itemTemplate) _itemTemplate->gameObject().SetActive(false);
}

void RankedRewardsList::OnStart() {
  if (!_itemTemplate || !rankedRewards) return;
  for (size_t i = 0; i < rankedRewards->items.size(); ++i) {
    eng::GameObject* row = eng::Instantiate(_itemTemplate->gameObject(), &transform(), false);
    if (RankedRewardsListItem* item = row->GetComponent<RankedRewardsListItem>())
      item->SetContent(rankedRewards->items[i], static_cast<int>(i));
    // Activated after SetContent, because a copy of the hidden template starts inactive and should
    // appear already filled.
    row->SetActive(true);
  }
}

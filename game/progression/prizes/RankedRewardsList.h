#pragma once
// The ranked-rewards table laid out in a screen: one row per table item, in table order, made from
// the row template (which is hidden when the list is created).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RankedRewards;
class RankedRewardsListItem;

class RankedRewardsList : public eng::Component {
  ENG_TYPE(RankedRewardsList, eng::Component)

  eng::Ref<RankedRewardsListItem> _itemTemplate;
  RankedRewards* rankedRewards = nullptr;

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  // One filled, active row per table item under this object.
  void OnStart() override;
};

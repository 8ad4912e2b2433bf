#pragma once
// One row of the ranked-rewards table (also the prize shown beside a highscore row): the bundle's
// trophy, its description, its reward icons, and a background colour alternating by row.
#include "engine/core/Ref.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/prizes/RankedRewards.h"

class RewardIcons;

class RankedRewardsListItem : public eng::Component {
  ENG_TYPE(RankedRewardsListItem, eng::Component)

  eng::Ref<RewardIcons> rewardIcons;
  eng::Ref<eng::Text> text;
  eng::Ref<eng::Image> trophy;
  eng::Ref<eng::Image> background;
  eng::Color colorEven = eng::Color::White();
  eng::Color colorOdd = eng::Color::White();

  void Fields(eng::FieldVisitor& v);

  // Row `index` (from 0) shows the item's bundle: the trophy (its icon, native size) when the
  // bundle has one, colorOdd for the first, third... row and colorEven for the others, the
  // description (translated when it names a text term), and the bundle's icons.
  void SetContent(const RankedRewards::Item& item, int index);
};

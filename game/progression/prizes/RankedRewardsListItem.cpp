#include "game/progression/prizes/RankedRewardsListItem.h"

#include "game/progression/rewards/RewardIcons.h"
#include "game/progression/rewards/Rewards.h"

void RankedRewardsListItem::Fields(eng::FieldVisitor& v) {
  v("rewardIcons", rewardIcons);
  v("text", text);
  v("trophy", trophy);
  v("background", background);
  v("colorEven", colorEven);
  v("colorOdd", colorOdd);
}

void RankedRewardsListItem::SetContent(const RankedRewards::Item& item, int index) {
  Rewards* bundle = item.rewards;
  if (trophy && bundle && !bundle->icon.empty()) {
    trophy->sprite = bundle->icon;
    trophy->SetNativeSize();
  }
  if (background) background->SetColor(index % 2 == 0 ? colorOdd : colorEven);
  if (text) text->SetText(bundle ? bundle->description : std::string());
  if (rewardIcons) rewardIcons->rewards = bundle;
}

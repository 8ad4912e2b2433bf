/*
 * Fills one row from a table item; each widget is optional and is skipped when unset.
 */
#include "game/progression/prizes/RankedRewardsListItem.h"

#include "engine/platform/Localization.h"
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
  // Without a bundle or icon the trophy keeps the sprite it already has.
  if (trophy && bundle && !bundle->icon.empty()) {
    trophy->sprite = bundle->icon;
    trophy->SetNativeSize();
  }
  // Rows are counted from 1 for the colours: index 0 is the first row and takes colorOdd, index 1
  // takes colorEven.
  if (background) background->SetColor(index % 2 == 0 ? colorOdd : colorEven);
  // A description that names a text term shows its translation.
  std::string description = bundle ? bundle->description : std::string();
  if (eng::Localization* texts = eng::Localization::TryCurrent())
    if (texts->HasTranslation(description)) description = texts->GetTranslation(description);
  // A missing bundle gives an empty description, which clears any text left in the label.
  if (text) text->SetText(description);
  if (rewardIcons) rewardIcons->rewards = bundle;
}

/*
 * Fills one ladder row and plays its passed and active clips. _wasPassed lets the belts screen
 * call Cleared() at each bar update while the clip starts only once; enabling the row resets it,
 * so the clip can play again.
 */
#include "game/ui/overlays/screens/OverlayBeltsItem.h"

#include <string>

#include "game/progression/rewards/RewardIcons.h"

void OverlayBeltsItem::Fields(eng::FieldVisitor& v) {
  v("_rewards", _rewards);
  v("_number", _number);
  v("passedAnimation", passedAnimation);
  v("activeAnimation", activeAnimation);
  v("divider", divider);
  v("textStartColor", textStartColor);
}

void OverlayBeltsItem::OnEnable() {
  _wasPassed = false;
  if (passedAnimation) passedAnimation->Stop();
  if (activeAnimation) activeAnimation->Stop();
  if (_number) _number->SetColor(textStartColor);
  if (_rewards) _rewards->transform().SetLocalScale({1, 1});
}

void OverlayBeltsItem::SetItem(Rewards* rewards, int number) {
  if (_number) _number->SetText(std::to_string(number));
  if (_rewards) _rewards->SetRewards(rewards, 1);
  // Numbers count from 1, as BuildRows() passes level + 1, so only the row of step 0 goes on past
  // here.
  if (number != 1) return;
  if (divider) divider->SetActive(false);
  if (passedAnimation) passedAnimation->gameObject().SetActive(false);
}

void OverlayBeltsItem::Cleared() {
  if (_wasPassed) return;
  _wasPassed = true;
  if (passedAnimation) passedAnimation->Play();
}

void OverlayBeltsItem::Select() {
  if (activeAnimation) activeAnimation->Play();
}

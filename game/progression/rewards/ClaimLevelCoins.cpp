/*
 * Shows the statistic's amount as it stands when the button is created; later changes do not
 * update the label.
 */
#include "game/progression/rewards/ClaimLevelCoins.h"

#include "game/framework/utils/TextCulture.h"
#include "game/modes/Stat.h"

void ClaimLevelCoins::Fields(eng::FieldVisitor& v) {
  v("onClick", onClick);
  v("stat", stat);
  v("_text", _text);
}

void ClaimLevelCoins::OnCreate() {
  UIButton::OnCreate();
  if (_text && stat) _text->SetText("+ " + TextCulture::FormatGeneral(stat->Amount()));
}

void ClaimLevelCoins::ClickAction() {
  if (_clicked) return;
  // Set before the actions run, so a tap arriving during them is ignored.
  _clicked = true;
  onClick.Invoke();
}

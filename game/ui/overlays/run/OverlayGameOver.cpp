/*
 * Shows the coin and XP amounts of a finished run and moves a sequence along. Opening advances the
 * sequence, fills the texts from two stats and, if asked, starts a timer that closes the screen;
 * BeginSequence advances the same sequence one item further.
 */
#include "game/ui/overlays/run/OverlayGameOver.h"

#include "engine/core/GameObject.h"
#include "game/framework/utils/StringUtils.h"
#include "game/modes/Stat.h"
#include "game/publisher/EventTool.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/sequence/Sequence.h"

void OverlayGameOver::Fields(eng::FieldVisitor& v) {
  v("closeAfterTime", closeAfterTime);
  v("sequence", sequence);
  v("_claimContinue", _claimContinue);
  v("_coinAmountText", _coinAmountText);
  v("_xpAmountText", _xpAmountText);
  v("_coinStats", _coinStats);
  v("_XPStat", _XPStat);
  v("claimCoinsHit", claimCoinsHit);
  v("claimContinueHit", claimContinueHit);
}

void OverlayGameOver::Methods(eng::MethodTable<OverlayGameOver>& m) {
  m.Add("BeginSequence", &OverlayGameOver::BeginSequence);
}

void OverlayGameOver::Open() {
  // A second call while open would start another close timer and advance the sequence again.
  if (IsOpen()) return;
  // At 0 or less no timer starts, and the screen stays until something else closes it.
  if (closeAfterTime > 0) StartRoutine(CloseAfter(closeAfterTime));
  EventTool::LogEvent("challege_close_times");
  // SetClaimButtons() switches the button on again within this same call, after the amounts have
  // been written.
  if (UIButton* button = _claimContinue.Get()) button->gameObject().SetActive(false);
  if (Sequence* steps = sequence.Get()) steps->NextItem();
  SetClaimButtons();
  OverlayAnimated::Open();
}

void OverlayGameOver::SetClaimButtons() {
  // A missing stat counts as 0, so its text still gets an amount.
  const float coins = _coinStats ? _coinStats->GetAmount() : 0.0f;
  const float xp = _XPStat ? _XPStat->GetAmount() : 0.0f;
  if (eng::Text* text = _coinAmountText.Get()) text->SetText(Tarnwick::Utils::StringUtils::FormatAsCoins(coins));
  if (eng::Text* text = _xpAmountText.Get()) text->SetText(Tarnwick::Utils::StringUtils::FormatAsCoins(xp));
  if (UIButton* button = _claimContinue.Get()) button->gameObject().SetActive(true);
}

eng::Routine OverlayGameOver::CloseAfter(float seconds) {
  co_await eng::WaitSeconds(seconds);
  Close();
}

void OverlayGameOver::BeginSequence() {
  if (Sequence* steps = sequence.Get()) steps->NextItem();
}

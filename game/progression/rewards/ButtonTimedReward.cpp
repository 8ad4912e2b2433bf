/*
 * Polls the shared reward clock from a routine started once in OnStart, after the base button's
 * own start, and mirrors it in the fill and the active state.
 */
#include "game/progression/rewards/ButtonTimedReward.h"

#include "game/progression/rewards/OverlayTimeReward.h"

void ButtonTimedReward::OnStart() {
  ButtonOpenOverlay::OnStart();
  StartRoutine(Watch());
}

eng::Routine ButtonTimedReward::Watch() {
  for (;;) {
    if (fill) fill->SetFillAmount(OverlayTimeReward::TimeLeftRatio());
    if (OverlayTimeReward::IsRewardAvailable())
      Activate();
    else
      DeActivate();
    co_await eng::WaitSeconds(0.1f);
  }
}

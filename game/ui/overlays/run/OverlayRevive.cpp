/*
 * Offers a revive against a countdown and turns each way out into events and state changes. Open
 * starts the countdown, prices the coin button and subscribes to the rewarded ad, whose events
 * stop or restart the countdown. A watched video or a paid price resumes the game, raises Revive
 * and ends in DismissNow, as does a countdown that runs out. Close then stops the countdown, drops
 * the handlers and resumes the layers.
 */
#include "game/ui/overlays/run/OverlayRevive.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/economy/Price.h"
#include "game/economy/Product.h"
#include "game/economy/PurchaseInfo.h"
#include "game/framework/StateController.h"
#include "game/framework/pause/PauseManager.h"
#include "game/online/ads/Ads.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleOnlineParam.h"
#include "game/publisher/VindleUtils.h"
#include "game/ui/buttons/purchase/ButtonBuyRevive.h"
#include "game/ui/overlays/OverlayManager.h"

void OverlayRevive::Fields(eng::FieldVisitor& v) {
  v("_buyReviveButton", _buyReviveButton);
  v("_heartProduct", _heartProduct);
  v("_reviveAttempts", _reviveAttempts);
  v("_reviveHeart", _reviveHeart);
  v("closeAfterTime", closeAfterTime);
}

void OverlayRevive::Methods(eng::MethodTable<OverlayRevive>& m) {
  m.Add("AdWatched", &OverlayRevive::AdWatched);
  m.Add("BuyReviveForGold", &OverlayRevive::BuyReviveForGold);
}

void OverlayRevive::Open() {
  if (IsOpen()) return;
  OverlayAnimated::Open();
  // Read again at each opening, so the authored closeAfterTime is overwritten.
  closeAfterTime = static_cast<float>(
      VindleUtils::OnlindParametersIntByVindleSDK(VindleOnlineParam(COUNTDOWN_PARAMETER, "3")));
  // With a 3 s countdown a minimum of 5 is lowered to 3, while a minimum of 1 stays as it is.
  if (closeAfterTime > 0) {
    // A refused dismissal at the end of the countdown would leave the screen open and the run
    // waiting for ever.
    minDismissTime = std::min(minDismissTime, closeAfterTime);
    StartCountdown();
  }
  EventTool::LogEvent("revive_impression");
  VindleAnalyticsManager::DesignEvent(32, "Ad", "revive", "impression");
  if (ButtonBuyRevive* button = _buyReviveButton.Get()) {
    // Without a product or its purchase info the price reads 0 and the button is hidden, as it is
    // when the player cannot afford it.
    PurchaseInfo* rule = _heartProduct ? _heartProduct->purchaseInfo : nullptr;
    button->SetBuyRevivePrice(rule ? rule->GetPrice().GetCostAmount() : 0);
    button->gameObject().SetActive(rule && rule->CanAfford());
  }
  if (AdData* ad = Ads::Rewarded()) {
    // Showed and Started may both arrive for one video; the second stop finds no countdown running
    // and does nothing.
    ad->Showed.Add(this, &OverlayRevive::OnAdShowed);
    ad->Started.Add(this, &OverlayRevive::OnAdShowed);
    ad->Skipped.Add(this, &OverlayRevive::OnAdFailedOrSkipped);
    ad->Failed.Add(this, &OverlayRevive::OnAdFailedOrSkipped);
  }
}

void OverlayRevive::SetReviveAttempts(int attempts) {
  if (eng::Text* text = _reviveAttempts.Get()) text->SetText(std::to_string(attempts));
}

void OverlayRevive::StartCountdown() {
  // Ends a countdown that is still running, so two never drain the heart together and dismiss the
  // screen twice.
  StopCountdown();
  if (closeAfterTime <= 0) return;
  _countdownRunning = true;
  _countdownRoutine = StartRoutine(Countdown(closeAfterTime));
}

void OverlayRevive::StopCountdown() {
  if (_countdownRunning) StopRoutine(_countdownRoutine);
  _countdownRunning = false;
  _countdownRoutine = {};
}

eng::Routine OverlayRevive::Countdown(float length) {
  // t is the share of the heart that is left. Each frame takes its time divided by length, so at 3
  // s a frame of 0.03 s removes 0.01, and the loop ends once t falls below 0.
  float t = 1;
  while (t >= 0) {
    if (eng::Image* heart = _reviveHeart.Get()) heart->SetFillAmount(t);
    t -= eng::Time::deltaTime() / length;
    co_await eng::NextFrame();
  }
  // Cleared before dismissing, because Close() calls StopCountdown(), which would otherwise stop
  // the very routine that is running this code.
  _countdownRunning = false;
  DismissNow();
}

void OverlayRevive::OnAdShowed() { StopCountdown(); }

void OverlayRevive::OnAdFailedOrSkipped() {
  OverlayManager* manager = OverlayManager::HasInstance() ? OverlayManager::script() : nullptr;
  if (manager) {
    // An open message screen postpones the restart until an overlay closes. The handler is removed
    // before it is added, so repeated ad events leave a single subscription.
    for (Overlay* message : {manager->overlayMessage.Get(), manager->overlayMessage2.Get()}) {
      if (message && message->IsOpen()) {
        manager->OverlayClosed.Remove(this, &OverlayRevive::OnOverlayClosed);
        manager->OverlayClosed.Add(this, &OverlayRevive::OnOverlayClosed);
        return;
      }
    }
  }
  // A countdown that is already running goes on from where it is instead of refilling the heart.
  if (!_countdownRunning) StartCountdown();
}

void OverlayRevive::OnOverlayClosed(Overlay*) {
  if (OverlayManager::HasInstance()) OverlayManager::script()->OverlayClosed.Remove(this, &OverlayRevive::OnOverlayClosed);
  // The revive screen may itself have gone by now, and then no countdown may start.
  if (!_countdownRunning && IsOpen()) StartCountdown();
}

void OverlayRevive::ResumeEverything() {
  // Accepting a revive comes through here twice, directly and again from Close(); once the layers
  // run, the check makes the second call do nothing.
  if (PauseManager* pause = PauseManager::script(); pause && pause->IsAllPaused()) {
    LogTool::Log("ContinueGame", "OverlayRevive", "ResumeEverything");
    pause->ResumeAll();
  }
}

void OverlayRevive::AdWatched() {
  if (!IsOpen()) return;
  ResumeEverything();
  Revive();
  DismissNow();
}

void OverlayRevive::BuyReviveForGold() {
  if (!IsOpen()) return;
  PurchaseInfo* rule = _heartProduct ? _heartProduct->purchaseInfo : nullptr;
  // A refused payment (the coins went elsewhere meanwhile) buys nothing.
  if (!rule || !rule->CanAfford()) return;
  ResumeEverything();
  if (!rule->SpendCurrency()) return;
  VindleAnalyticsManager::DesignEvent(1 | 16, "revive_gold", std::nullopt, std::nullopt);
  VindleAnalyticsManager::DesignEvent(32, "Ad", "revive", "gold");
  // Reached only after SpendCurrency() succeeded, so an unpaid offer raises no Revive.
  Revive();
  DismissNow();
}

// Raises Dismissed and calls Close() itself rather than using OverlayAnimated::Dismiss(), so the
// minimum dismiss time cannot hold it back.
void OverlayRevive::DismissNow() {
  if (StateController* states = StateController::script()) states->RemoveState(StateController::UIState::REVIVE);
  Dismissed(this);
  Close();
}

void OverlayRevive::Dismiss() {
  if (StateController* states = StateController::script()) states->RemoveState(StateController::UIState::REVIVE);
  OverlayAnimated::Dismiss();
}

// Runs from both Close() and OnDestroy(), which also covers a screen destroyed while open: the ad
// and the overlay manager must not keep handlers into it.
void OverlayRevive::Unsubscribe() {
  if (AdData* ad = Ads::Rewarded()) {
    ad->Showed.Remove(this, &OverlayRevive::OnAdShowed);
    ad->Started.Remove(this, &OverlayRevive::OnAdShowed);
    ad->Skipped.Remove(this, &OverlayRevive::OnAdFailedOrSkipped);
    ad->Failed.Remove(this, &OverlayRevive::OnAdFailedOrSkipped);
  }
  if (OverlayManager::HasInstance()) OverlayManager::script()->OverlayClosed.Remove(this, &OverlayRevive::OnOverlayClosed);
}

void OverlayRevive::Close() {
  // The countdown and the handlers go first, so a late ad event cannot restart the drain on a
  // closed screen.
  StopCountdown();
  Unsubscribe();
  ResumeEverything();
  OverlayAnimated::Close();
}

void OverlayRevive::OnDestroy() {
  Unsubscribe();
  OverlayAnimated::OnDestroy();
}

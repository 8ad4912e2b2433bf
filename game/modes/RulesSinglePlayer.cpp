/*
 * Hands a finished run over to its closing screen. DispatchGameOver runs the inherited game over
 * first, then ShowEndOfRunScreens leaves the work to the resolver, opens the overlay or goes
 * straight to SCORE. The open overlay is held in `_gameOverScreen`, so that both its closing and
 * the end of the rules can take the Closed handler off.
 */
#include "game/modes/RulesSinglePlayer.h"

#include "game/framework/StateController.h"
#include "game/ui/overlays/OverlayManager.h"

void RulesSinglePlayer::Fields(eng::FieldVisitor& v) {
  v("endGameResolver", endGameResolver);
  v("overlayGameOverTemplate", overlayGameOverTemplate);
}

void RulesSinglePlayer::DispatchGameOver() {
  // A call after the game is over stops here, so no second overlay is opened.
  if (isGameOver) return;
  VenueRules::DispatchGameOver();
  ShowEndOfRunScreens();
}

void RulesSinglePlayer::ShowEndOfRunScreens() {
  if (endGameResolver) return;
  Overlay* screen = overlayGameOverTemplate ? OverlayManager::script()->GetCached(overlayGameOverTemplate.Get()) : nullptr;
  if (!screen) {
    ChangeState(StateController::UIState::SCORE);
    return;
  }
  _gameOverScreen.Reset(screen);
  // Subscribed before AddOverlay, so that a close raised while the overlay is being added is still
  // heard.
  screen->Closed.Add(this, &RulesSinglePlayer::OnGameOverScreenClosed);
  OverlayManager::script()->AddOverlay(screen);
}

void RulesSinglePlayer::OnGameOverScreenClosed(Overlay* overlay) {
  if (overlay) overlay->Closed.Remove(this, &RulesSinglePlayer::OnGameOverScreenClosed);
  _gameOverScreen.Reset(nullptr);
  ChangeState(StateController::UIState::SCORE);
}

void RulesSinglePlayer::OnDestroy() {
  VenueRules::OnDestroy();
  if (Overlay* screen = _gameOverScreen.Get()) screen->Closed.Remove(this, &RulesSinglePlayer::OnGameOverScreenClosed);
}

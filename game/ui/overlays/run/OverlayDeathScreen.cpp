/*
 * Ties the death screen to its sequence: starting subscribes to the sequence's end, BeginSequence
 * advances the sequence, and its end closes the screen. The handler is a lambda, so the token kept
 * from Add is what lets OnDestroy remove it.
 */
#include "game/ui/overlays/run/OverlayDeathScreen.h"

#include "game/modes/GameRules.h"
#include "game/publisher/VindleAdManager.h"
#include "game/sound/SoundManager.h"
#include "game/ui/sequence/Sequence.h"

void OverlayDeathScreen::OnStart() {
  Overlay::OnStart();
  VindleAdManager::Instance()->CheckAndLoadVideo();
  if (SoundManager::HasInstance()) SoundManager::script()->SetSnapshot("EndGame", 1);
  if (Sequence* steps = sequence.Get()) _endToken = steps->SequenceEnd.Add(this, [this] { OnSequenceEnd(); });
}

void OverlayDeathScreen::OnDestroy() {
  if (Sequence* steps = sequence.Get(); steps && _endToken) steps->SequenceEnd.Remove(_endToken);
  _endToken = 0;
  Overlay::OnDestroy();
}

void OverlayDeathScreen::OnSequenceEnd() {
  // Does nothing when the screen was already closed some other way.
  if (IsOpen()) Close();
}

void OverlayDeathScreen::Open() {
  Overlay::Open();
  if (GameRules* rules = GameRules::script()) rules->DispatchTerminateGame();
}

void OverlayDeathScreen::BeginSequence() {
  if (Sequence* steps = sequence.Get()) steps->NextItem();
}

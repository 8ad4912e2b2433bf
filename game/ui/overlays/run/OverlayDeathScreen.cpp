#include "game/ui/overlays/run/OverlayDeathScreen.h"

#include "game/modes/GameRules.h"
#include "game/publisher/VindleAdManager.h"
#include "game/sound/SoundManager.h"
#include "game/ui/sequence/Sequence.h"

void OverlayDeathScreen::OnStart() {
  Overlay::OnStart();
  VindleAdManager::Instance()->CheckAndLoadVideo();
  if (SoundManager::HasInstance()) SoundManager::script()->SetSnapshot("EndGame", 1);
}

void OverlayDeathScreen::Open() {
  Overlay::Open();
  if (GameRules* rules = GameRules::script()) rules->DispatchTerminateGame();
}

void OverlayDeathScreen::BeginSequence() {
  if (Sequence* steps = sequence.Get()) steps->NextItem();
}

/*
 * Follows the game's life cycle: OnStart sets the service's limits and then starts recording
 * through ClipShareManager, game over schedules the stop, and destruction stops without waiting.
 */
#include "game/online/social/ClipShareRecord.h"

#include "game/online/social/ClipShareManager.h"
#include "sdk/ClipShareService.h"
#include "sdk/Services.h"

void ClipShareRecord::OnStart() {
  EndGameHandler::OnStart();
  if (sdk::ClipShareService* clips = sdk::Services::ClipShare()) {
    clips->SetFrameRate(FRAME_RATE);
    clips->SetMaxFrames(MAX_FRAMES);
  }
  if (ClipShareManager* manager = ClipShareManager::script()) manager->StartRecording();
}

void ClipShareRecord::OnGameOver() {
  EndGameHandler::OnGameOver();
  // Scheduled by the name registered in Methods; the two strings must stay the same.
  Invoke("StopRecording", STOP_DELAY);
}

void ClipShareRecord::OnDestroy() {
  EndGameHandler::OnDestroy();
  if (ClipShareManager::HasInstance()) StopRecording();
}

void ClipShareRecord::StopRecording() {
  if (ClipShareManager* manager = ClipShareManager::script()) manager->StopRecording();
}

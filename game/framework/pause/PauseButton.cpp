/*
 * One click handler serves both directions: the mode picks the branch, and the layers are paused
 * or resumed before the UI state changes.
 */
#include "game/framework/pause/PauseButton.h"

#include "game/framework/pause/PauseManager.h"
#include "game/framework/StateController.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"

void PauseButton::ClickAction() {
  using UIState = StateController::UIState;
  if (mode == Mode::Resume) {
    if (PauseManager* manager = PauseManager::script()) manager->ResumeAll();
    if (StateController* states = StateController::script())
      states->ChangeState(UIState::IN_GAME, true, true);
    return;
  }
  // The pending screen is reported for a pause click alone, since the Resume branch has already
  // returned.
  EventTool::LogEvent("pending_show", "");
  VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "User_Processes", "pending", "impression");
  if (PauseManager* manager = PauseManager::script()) manager->PauseAll();
  if (StateController* states = StateController::script()) states->ChangeState(UIState::PAUSE, true, true);
}

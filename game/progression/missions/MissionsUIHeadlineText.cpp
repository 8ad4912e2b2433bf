/*
 * Hides the headline once the active mission is completed and rewarded; without an active mission
 * it stays shown.
 */
#include "game/progression/missions/MissionsUIHeadlineText.h"

#include "game/progression/missions/Mission.h"

void MissionsUIHeadlineText::EvaluateShowHide() {
  const bool done = activeMission && activeMission->IsCompleted() && activeMission->WasRewarded();
  if (_content) _content->SetActive(!done);
}

/*
 * Turns objective completions of one mission into notifications, spread out through the execution
 * manager. Each completion adds one queue entry and requests one SendDelayed call, which takes one
 * entry off the front, so calls and entries stay matched. The mission is remembered from OnStart
 * so that OnDestroy removes the handler from the same one, even if the manager has moved on.
 */
#include "game/progression/missions/MissionNotifications.h"

#include "engine/core/Ref.h"
#include "engine/platform/Localization.h"
#include "game/framework/ExecutionManager.h"
#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionObjective.h"
#include "game/ui/notifications/NotificationManager.h"

void MissionNotifications::OnStart() {
  MissionManager* manager = MissionManager::script();
  _mission = manager ? manager->GetActiveMission() : nullptr;
  if (_mission) _mission->ObjectiveCompleted.Add(this, &MissionNotifications::OnObjectiveCompleted);
}

void MissionNotifications::OnDestroy() {
  if (_mission) _mission->ObjectiveCompleted.Remove(this, &MissionNotifications::OnObjectiveCompleted);
  _mission = nullptr;
}

void MissionNotifications::OnObjectiveCompleted(MissionObjective* objective) {
  if (!objective) return;
  _completedQueue.push_back(objective);
  ExecutionManager* queue = ExecutionManager::script();
  if (!queue) {
    // Without an execution manager nothing would call back later, so the entry is announced now.
    SendDelayed();
    return;
  }
  // The queued action may run after this component is gone.
  queue->ExecuteWhenReady([self = eng::Ref<MissionNotifications>(this)] {
    if (MissionNotifications* live = self.Get()) live->SendDelayed();
  });
}

void MissionNotifications::SendDelayed() {
  if (_completedQueue.empty()) return;
  MissionObjective* objective = _completedQueue.front();
  // The entry is removed even when there is no notification manager, so that announcement is
  // dropped and not retried.
  _completedQueue.pop_front();
  if (NotificationManager* notifications = NotificationManager::script())
    notifications->Show(GetCompleteText() + ": " + objective->GetObjectiveText(), icon, color, iconColor, showTime);
}

std::string MissionNotifications::GetCompleteText() const {
  const eng::Localization* texts = eng::Localization::TryCurrent();
  const std::string text = texts ? texts->GetTranslation(_missionCompletedText) : std::string();
  // A missing localization service and an empty translation both end here, so the announcement
  // still has a visible first part.
  return text.empty() ? MISSING_TRANSLATION : text;
}

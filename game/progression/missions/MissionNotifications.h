#pragma once
// Announces every objective of the daily mission completed in play: "<completed>: <objective>" as
// a notification with this component's icon, colours and show time. Follows the mission that was
// active when it started. Completions are queued and announced one per frame (through the
// execution manager, or at once without one), in completion order.
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Mission;
class MissionObjective;

class MissionNotifications : public eng::Component {
  ENG_TYPE(MissionNotifications, eng::Component)

  static constexpr const char* MISSING_TRANSLATION = "TRANSLATE";

  std::string icon;  // a picture's content path
  eng::Color color = eng::Color::White();
  eng::Color iconColor = eng::Color::White();
  float showTime = 2;
  std::string _missionCompletedText;  // localization term
  void Fields(eng::FieldVisitor& v) {
    v("icon", icon);
    v("color", color);
    v("iconColor", iconColor);
    v("showTime", showTime);
    v("_missionCompletedText", _missionCompletedText);
  }

  void OnStart() override;
  void OnDestroy() override;

  // Announces the first queued objective and removes it; nothing with an empty queue.
  void SendDelayed();
  // The translation of _missionCompletedText, or "TRANSLATE" without one.
  std::string GetCompleteText() const;
  size_t queued() const { return _completedQueue.size(); }

 private:
  void OnObjectiveCompleted(MissionObjective* objective);

  std::deque<MissionObjective*> _completedQueue;
  Mission* _mission = nullptr;
};

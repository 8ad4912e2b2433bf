#pragma once
// Tells the event-statistics service when the application pauses, resumes and quits. Lives on a
// persistent object (the analytics manager's).
#include "engine/core/Component.h"

class StatsLifecycleCallback : public eng::Component {
  ENG_TYPE(StatsLifecycleCallback, eng::Component)

  // The platform's pause notification: true when the application goes to the background.
  void OnApplicationPause(bool paused);
  void OnQuit() override;
};

/*
 * Forwards the application's pause, resume and quit to the event-statistics service, and does
 * nothing when there is no such service.
 */
#include "game/publisher/StatsLifecycleCallback.h"

#include "sdk/EventStatsService.h"
#include "sdk/Services.h"

void StatsLifecycleCallback::OnApplicationPause(bool paused) {
  if (auto* service = sdk::Services::EventStats())
    service->Lifecycle(paused ? sdk::AppLifecycle::Pause : sdk::AppLifecycle::Resume);
}

void StatsLifecycleCallback::OnQuit() {
  if (auto* service = sdk::Services::EventStats()) service->Lifecycle(sdk::AppLifecycle::Quit);
}

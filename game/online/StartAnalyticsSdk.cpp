/*
 * Starts analytics at creation, then removes its object whether or not a manager was found.
 */
#include "game/online/StartAnalyticsSdk.h"

#include "engine/core/Engine.h"
#include "game/publisher/VindleAnalyticsManager.h"

void StartAnalyticsSdk::OnCreate() {
  if (VindleAnalyticsManager* manager = VindleAnalyticsManager::Instance()) manager->StartAnalytics();
  eng::Destroy(&gameObject());
}

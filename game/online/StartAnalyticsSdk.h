#pragma once
// Placed in the first scene: when created it starts the analytics service (see
// VindleAnalyticsManager::StartAnalytics) and destroys its own object.
#include "engine/core/Component.h"

class StartAnalyticsSdk : public eng::Component {
  ENG_TYPE(StartAnalyticsSdk, eng::Component)

  void OnCreate() override;
};

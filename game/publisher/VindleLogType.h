#pragma once
// The publisher analytics targets. A call passes the sum of the targets it wants: 17 (Analytics +
// CloudAnalytics) is the usual pair, 18 the stage events, 32 the publisher SDK's log, 49 screen
// elements. InstallTracking and CloudAnalytics route nothing.
namespace VindleLogType {
enum : int {
  Analytics = 1,
  EventStats = 2,
  Attribution = 4,
  InstallTracking = 8,
  CloudAnalytics = 16,
  VindleSdk = 32,
};
}  // namespace VindleLogType

#pragma once
// Target flags of a publisher analytics call; a call passes their sum.
namespace VindleLogType {
inline constexpr int Analytics = 1;
inline constexpr int EventStats = 2;
inline constexpr int Attribution = 4;
inline constexpr int InstallTracking = 8;
inline constexpr int CloudAnalytics = 16;
inline constexpr int VindleSdk = 32;
}  // namespace VindleLogType

#pragma once
// The analytics service: design events by name (optionally with a value), resource events (currency
// gained or spent), business (purchase), progression and error events.
// Sends are fire-and-forget: nothing is reported back. Events sent before Initialize are dropped.
#include <optional>
#include <string>

namespace sdk {

enum class ResourceFlow { Source = 1, Sink = 2 };
enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
enum class ErrorSeverity { Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual bool IsInitialized() const = 0;
  // Starts the service for this build with the game's keys. The keys are secrets: an implementation
  // never writes them to a log or a file.
  virtual void Initialize(const std::string& build, const std::string& gameKey,
                          const std::string& secretKey) = 0;
  virtual void DesignEvent(const std::string& eventName) = 0;
  virtual void DesignEvent(const std::string& eventName, float value) = 0;
  virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                             const std::string& itemType, const std::string& itemId) = 0;
  virtual void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                             const std::string& itemId, const std::string& cartType) = 0;
  // A progression of up to two levels ("level", then the level's name); score only when given.
  virtual void ProgressionEvent(ProgressionStatus status, const std::string& level1,
                                const std::string& level2, std::optional<int> score) = 0;
  virtual void ErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
};

}  // namespace sdk

#pragma once
// The analytics service: design events by name and resource events (currency gained or spent).
// Sends are fire-and-forget: nothing is reported back. Events sent before Initialize are dropped.
#include <string>

namespace sdk {

enum class ResourceFlow { Source, Sink };

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual bool IsInitialized() const = 0;
  // Starts the service for this build with the game's keys. The keys are secrets: an implementation
  // never writes them to a log or a file.
  virtual void Initialize(const std::string& build, const std::string& gameKey,
                          const std::string& secretKey) = 0;
  virtual void DesignEvent(const std::string& eventName) = 0;
  virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                             const std::string& itemType, const std::string& itemId) = 0;
};

}  // namespace sdk

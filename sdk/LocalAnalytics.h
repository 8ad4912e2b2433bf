#pragma once
// The local analytics service: one JSON line per delivered event in its file, the records kept in
// memory ("initialize" with "build"; "design" with "name"; "resource" with "flow", "currency",
// "amount", "itemType", "itemId"; a design event with a value adds "value"; "business" with
// "currency", "amount", "itemType", "itemId", "cartType"; "progression" with "status" (start,
// complete, fail), "level1", "level2" and "score" when given; "error" with "severity", "message").
// Events sent before Initialize wait (up to LocalService's MAX_WAITING) and are delivered right
// after it.
#include "sdk/AnalyticsService.h"
#include "sdk/LocalService.h"

namespace sdk {

class LocalAnalytics : public AnalyticsService, public LocalService {
 public:
  LocalAnalytics(ServiceQueue& queue, std::filesystem::path file);

  bool IsInitialized() const override { return _initialized; }
  void Initialize(const std::string& build, const std::string& gameKey,
                  const std::string& secretKey) override;
  void DesignEvent(const std::string& eventName) override;
  void DesignEvent(const std::string& eventName, float value) override;
  void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                     const std::string& itemId, const std::string& cartType) override;
  void ProgressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2,
                        std::optional<int> score) override;
  void ErrorEvent(ErrorSeverity severity, const std::string& message) override;
  void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                     const std::string& itemType, const std::string& itemId) override;

  // The keys given to Initialize, for tests that check what was configured.
  const std::string& GameKey() const { return _gameKey; }
  const std::string& SecretKey() const { return _secretKey; }

 private:
  void Send(nlohmann::json record);
  bool _initialized = false;
  std::string _gameKey;
  std::string _secretKey;
};

}  // namespace sdk

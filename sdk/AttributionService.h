#pragma once
// The attribution service: events by token, and one callback with the install's attribution once
// the service has resolved it. The app token, the app secret and the event tokens are secrets: an
// implementation never writes them to a log or a file.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace sdk {

struct AttributionInfo {
  std::string trackerToken;
  std::string adgroup;
  std::string creative;
  std::string adid;  // the advertising id: personal data
  std::string clickLabel;
  std::string network;
  std::string trackerName;
};

// The app secret: a secret id and four 32-bit numbers.
struct AttributionSecret {
  uint32_t secretId = 0;
  std::array<uint32_t, 4> info{};
  bool IsSet() const { return secretId != 0; }
};

struct AttributionConfig {
  std::string appToken;
  bool production = true;
  bool suppressLog = true;  // the service's own console output
  // The service's messages, on the main thread; they never contain the secrets.
  std::function<void(const std::string&)> logCallback;
  AttributionSecret appSecret;
  // Called once, on the main thread, when the attribution is known.
  std::function<void(const AttributionInfo&)> attributionChanged;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;

  // Reads the device's advertising identifier (before Start).
  virtual void ReadDeviceId() = 0;
  // Once per run; a second start is ignored.
  virtual void Start(AttributionConfig config) = 0;
  virtual void TrackEvent(const std::string& eventToken) = 0;
};

}  // namespace sdk

#pragma once
// The local attribution service. Records: "readDeviceId", "start" ("production"), "event" (the token
// is written as "[redacted]"; the tokens themselves are kept in memory only, see Tokens()),
// "attribution" (the callback fired; no values). After Start, the attribution callback fires once,
// two service delays later, with the info set by SetAttribution; when the service is failing then,
// the callback never fires.
#include <vector>

#include "sdk/AttributionService.h"
#include "sdk/LocalService.h"

namespace sdk {

class LocalAttribution : public AttributionService, public LocalService {
 public:
  LocalAttribution(ServiceQueue& queue, std::filesystem::path file);

  void ReadDeviceId() override;
  void Start(AttributionConfig config) override;
  void TrackEvent(const std::string& eventToken) override;

  void SetAttribution(AttributionInfo info) { _info = std::move(info); }
  bool Started() const { return _started; }
  const AttributionConfig& Config() const { return _config; }
  // Delivered event tokens, in delivery order.
  const std::vector<std::string>& Tokens() const { return _tokens; }

 private:
  void ServiceLog(const std::string& text);
  AttributionConfig _config;
  AttributionInfo _info;
  bool _started = false;
  std::vector<std::string> _tokens;
};

}  // namespace sdk

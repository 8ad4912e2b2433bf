/*
 * Records attribution calls through the LocalService base and runs the game's callbacks from the
 * completions passed to Submit. Start stores the config those completions read, and the second
 * record is submitted from inside the first one's completion, which fixes their order.
 */
#include "sdk/LocalAttribution.h"

#include "engine/core/Log.h"

namespace sdk {

LocalAttribution::LocalAttribution(ServiceQueue& queue, std::filesystem::path file)
    : LocalService(queue, std::move(file), "attribution") {}

void LocalAttribution::ServiceLog(const std::string& text) {
  if (_config.logCallback) _config.logCallback(text);
}

void LocalAttribution::ReadDeviceId() {
  Submit({{"call", "readDeviceId"}});
}

void LocalAttribution::Start(AttributionConfig config) {
  if (_started) {
    eng::Debug::LogWarning("[sdk] attribution: already started; the second start is ignored");
    return;
  }
  _started = true;
  _config = std::move(config);
  bool production = _config.production;
  Submit({{"call", "start"}, {"production", production}}, [this] {
    ServiceLog(std::string("started in the ") + (_config.production ? "production" : "sandbox") +
               " environment");
    // The attribution is resolved once per run, a delay after the start: its callback fires once.
    Submit({{"call", "attribution"}}, [this] {
      ServiceLog("attribution received");
      if (_config.attributionChanged) _config.attributionChanged(_info);
    });
  });
}

void LocalAttribution::TrackEvent(const std::string& eventToken) {
  // The real token travels in the capture and reaches _tokens on delivery; the record gets the
  // placeholder. Start need not have been called first.
  Submit({{"call", "event"}, {"token", "[redacted]"}}, [this, eventToken] {
    _tokens.push_back(eventToken);
    ServiceLog("event tracked");
  });
}

}  // namespace sdk

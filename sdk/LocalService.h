#pragma once
// What the local stand-ins of the outside services share. A call becomes a record that is delivered
// later, through the service queue, after the service's current delay: on delivery it is appended
// to the service's JSON-lines file and kept in memory for tests. A failing service refuses calls:
// each refusal is logged as a warning naming the service and the call (never the record's values,
// which may hold tokens) and kept in Refused().
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/JsonLineSink.h"
#include "sdk/ServiceQueue.h"

namespace sdk {

class LocalService {
 public:
  LocalService(ServiceQueue& queue, std::filesystem::path file, std::string serviceName);
  virtual ~LocalService() = default;
  LocalService(const LocalService&) = delete;
  LocalService& operator=(const LocalService&) = delete;

  // Applies to calls made from now on; calls already made keep their delay.
  void SetDelayFrames(int frames);
  int DelayFrames() const { return _delayFrames; }
  void SetFailing(bool failing) { _failing = failing; }
  bool Failing() const { return _failing; }

  // Delivered records, in delivery order; each has "call" and the call's values.
  const std::vector<nlohmann::json>& Delivered() const { return _delivered; }
  const std::vector<nlohmann::json>& Refused() const { return _refused; }
  // Delivered records whose "call" is `call`.
  std::vector<nlohmann::json> DeliveredCalls(const std::string& call) const;
  void ClearRecords();
  const std::filesystem::path& File() const { return _sink.File(); }
  const std::string& ServiceName() const { return _name; }

 protected:
  // Queues `record` (which names its "call"); `delivered` runs right after it was delivered.
  // False, logged, when the service is failing.
  bool Submit(nlohmann::json record, std::function<void()> delivered = {});
  ServiceQueue& Queue() { return _queue; }
  // For services that start before they take events: before Started(), records wait (up to
  // MAX_WAITING; the first one over is warned about once) and go out in order when it is called.
  void SubmitWhenStarted(nlohmann::json record);
  void Started();
  bool IsStarted() const { return _started; }

 private:
  ServiceQueue& _queue;
  JsonLineSink _sink;
  std::string _name;
  static constexpr size_t MAX_WAITING = 1000;
  int _delayFrames = 1;
  bool _started = false;
  bool _warnedFull = false;
  std::vector<nlohmann::json> _waiting;
  bool _failing = false;
  std::vector<nlohmann::json> _delivered;
  std::vector<nlohmann::json> _refused;
};

}  // namespace sdk

/*
 * Carries a service's calls from Submit to delivery through the shared queue. Failure is decided
 * when Submit runs, so a record already queued is still delivered if the service starts failing
 * later. Services with a start phase use SubmitWhenStarted, which holds records back until Started
 * passes them to Submit.
 */
#include "sdk/LocalService.h"

#include <cassert>

#include "engine/core/Log.h"

namespace sdk {

LocalService::LocalService(ServiceQueue& queue, std::filesystem::path file, std::string serviceName)
    : _queue(queue), _sink(std::move(file)), _name(std::move(serviceName)) {}

void LocalService::SetDelayFrames(int frames) {
  assert(frames >= 0 && "LocalService::SetDelayFrames: a delay is a number of frames, 0 or more");
  // Where assertions are compiled out, a negative delay becomes 0.
  _delayFrames = frames < 0 ? 0 : frames;
}

std::vector<nlohmann::json> LocalService::DeliveredCalls(const std::string& call) const {
  std::vector<nlohmann::json> out;
  for (const auto& r : _delivered)
    if (r.value("call", "") == call) out.push_back(r);
  return out;
}

void LocalService::ClearRecords() {
  _delivered.clear();
  _refused.clear();
}

bool LocalService::Submit(nlohmann::json record, std::function<void()> delivered) {
  if (_failing) {
    eng::Debug::LogWarning("[sdk] " + _name + ": " + record.value("call", "call") +
                           " refused (the service is failing)");
    _refused.push_back(std::move(record));
    return false;
  }
  _queue.Post(_delayFrames, [this, record = std::move(record), delivered = std::move(delivered)]() {
    _sink.Write(record);
    _delivered.push_back(record);
    // Runs last, so the callback already finds its record in Delivered().
    if (delivered) delivered();
  });
  return true;
}

void LocalService::SubmitWhenStarted(nlohmann::json record) {
  if (_started) {
    Submit(std::move(record));
    return;
  }
  if (_waiting.size() < MAX_WAITING) {
    _waiting.push_back(std::move(record));
  } else if (!_warnedFull) {
    // With 1000 records waiting, the 1001st is dropped with a warning and the 1002nd silently.
    _warnedFull = true;
    eng::Debug::LogWarning("[sdk] " + _name + ": " + std::to_string(MAX_WAITING) +
                           " events wait for the service to start; later ones are dropped");
  }
}

void LocalService::Started() {
  if (_started) return;
  _started = true;
  // Events sent while the service was starting go out now, in the order they were sent.
  std::vector<nlohmann::json> waiting = std::move(_waiting);
  _waiting.clear();
  // The delay and the failing check apply from here, not from when the event was sent.
  for (nlohmann::json& record : waiting) Submit(std::move(record));
}

}  // namespace sdk

#pragma once
// A value as the device and as the server hold it, for a sync value to resolve.
#include <string>
#include <utility>

namespace Tarnwick::CloudPlayerPrefs {

struct ConflictData {
  ConflictData(std::string local, std::string server)
      : localValue(std::move(local)), serverValue(std::move(server)) {}
  std::string localValue;
  std::string serverValue;
};

}  // namespace Tarnwick::CloudPlayerPrefs

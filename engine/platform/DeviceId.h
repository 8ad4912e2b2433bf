#pragma once
// A stable id of this device for the backend's anonymous sign-in: the same on every run, different
// between devices, and not the raw system identifier.
#include <string>

namespace eng {

class DeviceId {
 public:
  virtual ~DeviceId() = default;
  // 32 lower-case hex digits.
  virtual std::string uniqueId() = 0;
};

// Desktop: a keyed hash of the machine id (/etc/machine-id, else /var/lib/dbus/machine-id). Without
// either, an id random for this run, with a warning (the backend then sees a new device each run).
class DesktopDeviceId final : public DeviceId {
 public:
  std::string uniqueId() override;

 private:
  std::string _cached;
};

class FixedDeviceId final : public DeviceId {
 public:
  explicit FixedDeviceId(std::string id) : _id(std::move(id)) {}
  std::string uniqueId() override { return _id; }

 private:
  std::string _id;
};

// The hex id derived from a machine id text (exposed for tests).
std::string DeviceIdFromMachineId(const std::string& machineId);

}  // namespace eng

/*
 * Hashes a machine id with a fixed key into 16 bytes written as hex, and caches the first result
 * so later calls skip the files. Hashing and the random fallback both need sodium_init to succeed;
 * if it fails the id is empty and stays uncached, so the next call tries again.
 */
#include "engine/platform/DeviceId.h"

#include <sodium.h>

#include <fstream>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::string Hex(const unsigned char* data, size_t n) {
  // sodium_bin2hex also writes a terminating zero: 16 bytes need 33 characters, and pop_back
  // leaves 32.
  std::string out(n * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), data, n);
  out.pop_back();
  return out;
}
}  // namespace

std::string DeviceIdFromMachineId(const std::string& machineId) {
  if (sodium_init() < 0) return {};
  // The key separates this use from any other hash of the machine id.
  static const char KEY[] = "brumlo.device-id";
  unsigned char out[16];
  crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(machineId.data()),
                     machineId.size(), reinterpret_cast<const unsigned char*>(KEY), sizeof KEY - 1);
  return Hex(out, sizeof out);
}

std::string DesktopDeviceId::uniqueId() {
  if (!_cached.empty()) return _cached;
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    std::string id;
    if (in && std::getline(in, id) && !id.empty()) {
      _cached = DeviceIdFromMachineId(id);
      if (!_cached.empty()) return _cached;
    }
  }
  Debug::LogWarning("DeviceId: no machine id found; using an id for this run only");
  if (sodium_init() < 0) return {};
  unsigned char r[16];
  randombytes_buf(r, sizeof r);
  _cached = Hex(r, sizeof r);
  return _cached;
}

}  // namespace eng

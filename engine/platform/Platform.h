#pragma once
// The device services game code reaches: URL opener, device id, system language. Each defaults to
// its desktop implementation; tests and headless runs replace them (not owned; reset to nullptr to
// get the default back).
#include <string>

#include "engine/platform/DeviceId.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/UrlOpener.h"

namespace eng {

class Platform {
 public:
  static UrlOpener& urlOpener();
  static DeviceId& deviceId();
  static const SystemLanguage& systemLanguage();
  static void SetUrlOpener(UrlOpener* opener);
  static void SetDeviceId(DeviceId* id);
  static void SetSystemLanguage(const SystemLanguage* language);

  // The application's version text ("1.0.0" unless the program or a test sets another).
  static const std::string& appVersion();
  static void SetAppVersion(const std::string& version);
  // The operating system's name ("Linux", "Windows", "Mac OS X", "Android").
  static std::string operatingSystem();

  static bool OpenURL(const std::string& url) { return urlOpener().OpenURL(url); }
  static std::string deviceUniqueIdentifier() { return deviceId().uniqueId(); }
};

}  // namespace eng

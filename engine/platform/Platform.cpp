/*
 * Holds the desktop services and their replacements in one static object, built on first use. Each
 * getter checks for a replacement on every call, so a setter takes effect at the next call, while
 * a reference fetched earlier still names the old service.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

namespace eng {

namespace {
struct Services {
  DesktopUrlOpener desktopOpener;
  // Lives until the program ends, so the id it caches serves the whole run.
  DesktopDeviceId desktopId;
  DesktopSystemLanguage desktopLanguage;
  UrlOpener* opener = nullptr;
  DeviceId* id = nullptr;
  const SystemLanguage* language = nullptr;
  std::string version = "1.0.0";
};
Services& S() {
  static Services s;
  return s;
}
}  // namespace

UrlOpener& Platform::urlOpener() {
  return S().opener ? *S().opener : S().desktopOpener;
}
DeviceId& Platform::deviceId() {
  return S().id ? *S().id : S().desktopId;
}
const SystemLanguage& Platform::systemLanguage() {
  return S().language ? *S().language : S().desktopLanguage;
}
void Platform::SetUrlOpener(UrlOpener* opener) {
  S().opener = opener;
}
void Platform::SetDeviceId(DeviceId* id) {
  S().id = id;
}
void Platform::SetSystemLanguage(const SystemLanguage* language) {
  S().language = language;
}

const std::string& Platform::appVersion() {
  return S().version;
}
void Platform::SetAppVersion(const std::string& version) {
  S().version = version;
}

std::string Platform::operatingSystem() {
  return SDL_GetPlatform();
}

}  // namespace eng

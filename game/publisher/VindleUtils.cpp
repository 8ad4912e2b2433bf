#include "game/publisher/VindleUtils.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "game/publisher/PublisherSettings.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"
#include "sdk/DeviceBridge.h"
#include "sdk/Services.h"

namespace {
void Open(const std::string& url) {
  if (auto* device = sdk::Services::Device()) device->OpenURL(url);
}
}  // namespace

int VindleUtils::GetEncryptedIntByKey(const std::string& key, int defaultValue) {
  return eng::SecurePrefs::GetInt(key, defaultValue);
}
void VindleUtils::SaveEncryptedIntByKeyValue(const std::string& key, int value) {
  eng::SecurePrefs::SetInt(key, value);
}
std::string VindleUtils::GetEncryptedStringByKey(const std::string& key, const std::string& defaultValue) {
  return eng::SecurePrefs::GetString(key, defaultValue);
}
void VindleUtils::SaveEncryptedStringByKeyValue(const std::string& key, const std::string& value) {
  eng::SecurePrefs::SetString(key, value);
}

void VindleUtils::OpenReviewURL() {
  const std::string& id = PublisherSettings::Current().applicationId;
  if (id.empty()) {
    eng::Debug::LogError(
        "[VindleUtils] the store page cannot open: the setting applicationId "
        "(BRUMLO_APPLICATION_ID) is empty");
    return;
  }
  Open("market://details?id=" + id);
}

void VindleUtils::OpenPrivacyURL() {
  const std::string& url = PublisherSettings::Current().privacyPolicyURL;
  if (url.empty()) {
    eng::Debug::LogError(
        "[VindleUtils] the privacy page cannot open: the setting privacyPolicyURL "
        "(BRUMLO_PRIVACY_URL) is empty");
    return;
  }
  Open(url);
}

void VindleUtils::AddReviewLog() {
  eng::Debug::Log("[VindleUtils]评价打点");
  if (GetEncryptedIntByKey(REVIEWED_KEY, 0) != 0) return;
  VindleAnalyticsManager* manager = VindleAnalyticsManager::Instance();
  manager->LogEvent(VindleLogType::InstallTracking, "event_3");
  manager->LogEventToken(PublisherSettings::Current().reviewEventToken);
  SaveEncryptedIntByKeyValue(REVIEWED_KEY, 1);
}

bool VindleUtils::IsCN() {
  auto* device = sdk::Services::Device();
  std::string language = device ? device->SystemLanguage() : std::string();
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  bool cn = language.find("chinese") != std::string::npos;
  eng::Debug::Log(cn ? "vindle:isCan = true" : "vindle:isCan = false");
  return cn;
}

void VindleUtils::SendAttributionURL(const std::string& /*url*/, const std::string& /*position*/) {}

/*
 * Static helpers over the encrypted store, the device bridge and two separate sources of online
 * values. One source is the statistics bridge, asked on each read; the other is extraData, the
 * JSON text that the SDK adapter pushes. The readers of both fall back to the parameter's default
 * when there is no value, and their integer forms end in ParseOrZero. The first-run answers rest
 * on stored entries: SaveFirstLoginTime writes the time once and isNewUser compares it with Now,
 * so a player stays new until that time has been written.
 */
#include "game/publisher/VindleUtils.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/DateText.h"
#include "engine/storage/SecurePrefs.h"
#include "game/economy/PersistentTimers.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/PublisherSettings.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"
#include "game/publisher/VindleStatsBridge.h"
#include "sdk/DeviceBridge.h"
#include "sdk/Services.h"

namespace {
// Where no device bridge is installed the request is dropped without a message.
void Open(const std::string& url) {
  if (auto* device = sdk::Services::Device()) device->OpenURL(url);
}

// The method name is passed in by each caller, since __func__ would name this helper instead.
void Debug(const std::string& line, const char* method) {
  LogTool::Log(line, __FILE__, method);
}

// A decimal integer with optional surrounding blanks and one leading sign, within int's range.
std::optional<int> ParseInt(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars accepts a leading minus but not a plus, so the plus is taken off by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: ec reports text without digits or a number outside int, and end reports
  // text left over. " 12 " gives 12 once trimmed, while "12x" stops after the 2 and is refused.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Text that does not parse gives 0, not the parameter's default. With default "5", no online value
// gives 5, because the default text itself is parsed here, but an online "abc" gives 0.
int ParseOrZero(const std::string& value, const std::string& key) {
  if (std::optional<int> parsed = ParseInt(value)) {
    Debug("Vindle: OnlineParametersInt :" + std::to_string(*parsed) + ", key : " + key,
          "OnlineParametersInt");
    return *parsed;
  }
  Debug("Vindle: OnlineParametersInt TryParse error use default:0, key : " + key, "OnlineParametersInt");
  return 0;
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
  // The flag is written after both events are sent; a run that ends before this line can send them
  // again at the next rating.
  SaveEncryptedIntByKeyValue(REVIEWED_KEY, 1);
}

bool VindleUtils::IsCN() {
  auto* device = sdk::Services::Device();
  std::string language = device ? device->SystemLanguage() : std::string();
  // Lowers only A to Z, independent of the C locale, so a name such as "ChineseSimplified" becomes
  // "chinesesimplified" and matches the search below.
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  bool cn = language.find("chinese") != std::string::npos;
  eng::Debug::Log(cn ? "vindle:isCan = true" : "vindle:isCan = false");
  return cn;
}

void VindleUtils::SendAttributionURL(const std::string& /*url*/, const std::string& /*position*/) {}

std::string VindleUtils::OnlineStringParam(const std::string& _key, const std::string& /*defaultValue*/) {
  return VindleStatsBridge::getConfigParamsJson(_key);
}

std::string VindleUtils::OnlineParametersString(const VindleOnlineParam& _param) {
  std::string value = OnlineStringParam(_param.Key, _param.DefaultValue);
  if (value.empty()) {
    Debug("Vindle: online value is null, use default:" + _param.DefaultValue + ", key : " + _param.Key,
          "OnlineParametersString");
    value = _param.DefaultValue;
  }
  Debug("Vindle: OnlineParametersString:" + value + ", key : " + _param.Key, "OnlineParametersString");
  return value;
}

int VindleUtils::OnlineParametersInt(const VindleOnlineParam& _param) {
  std::string value = OnlineStringParam(_param.Key, _param.DefaultValue);
  if (value.empty()) value = _param.DefaultValue;
  return ParseOrZero(value, _param.Key);
}

std::string VindleUtils::OnlindParametersStringByVindleSDK(const VindleOnlineParam& _param) {
  const char* method = "OnlindParametersStringByVindleSDK";
  Debug("vindlesdk:extraData=" + extraData, method);
  // Tests the flag and not the text: an empty push still counts as a push and ends in the
  // non-object branch below, with its warning.
  if (!getReceiveExtraData) {
    Debug("vindlesdk:VindleUtils.getReceiveExtraData=falsekey:" + _param.Key +
              " use default:" + _param.DefaultValue,
          method);
    return _param.DefaultValue;
  }
  // With exceptions off, a syntax error gives a discarded value for which is_object is false, so
  // broken text and valid JSON of another kind, such as [1], share the branch below.
  nlohmann::json data = nlohmann::json::parse(extraData, nullptr, /*allow_exceptions=*/false);
  if (!data.is_object()) {
    // Outside input: say what is wrong, never guess a value.
    eng::Debug::LogWarning("[VindleUtils] the publisher SDK's extra data is not a JSON object; " +
                           _param.Key + " uses its default " + _param.DefaultValue);
    return _param.DefaultValue;
  }
  auto member = data.find(_param.Key);
  if (member == data.end()) {
    Debug("vindlesdk:getReceiveExtraData don't have " + _param.Key + " use default:" + _param.DefaultValue,
          method);
    return _param.DefaultValue;
  }
  // The member "7" and the member 7 both read as 7, so publishers may write either. A JSON null is
  // present and reads as the text null, not as the default. The replace handler makes dump
  // substitute invalid UTF-8 where it would otherwise throw.
  std::string value = member->is_string()
                          ? member->get<std::string>()
                          : member->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  Debug("vindlesdk:get vindle sdk online param :key: " + _param.Key + " online value:" + value, method);
  return value;
}

int VindleUtils::OnlindParametersIntByVindleSDK(const VindleOnlineParam& _param) {
  return ParseOrZero(OnlindParametersStringByVindleSDK(_param), _param.Key);
}

VindleUtils::DateTime VindleUtils::Now() {
  return PersistentTimers::Now();
}

bool VindleUtils::FirstLauch() {
  // A missing count reads as 0 and passes just as 1 does; from 2 on the answer is false.
  return GetEncryptedIntByKey(LAUNCH_COUNT_KEY, 0) < 2;
}

bool VindleUtils::isNewUser() {
  // Asked before the date is read, because GetDateTimeFromEncrypted would answer 1990 for a
  // missing entry and the player would count as old.
  if (GetEncryptedStringByKey(FIRST_TIME_KEY, "").empty()) return true;
  // The cast drops the part minute: 1439 minutes 59 seconds reads as 1439 and is still new, 1440
  // is not. A stored date that cannot be read becomes 1990 and so counts as not new.
  auto minutes =
      std::chrono::duration_cast<std::chrono::minutes>(Now() - GetDateTimeFromEncrypted(FIRST_TIME_KEY));
  Debug("timeSpan.Seconds : " + std::to_string(minutes.count()), "isNewUser");
  return minutes.count() < NEW_USER_MINUTES;
}

bool VindleUtils::IfFirstCheckEncrypted(const std::string& key) {
  int old = GetEncryptedIntByKey(key, 0);
  // Written on every call, so asking uses up the answer: the first call for a key gives true and
  // later ones false. A caller that needs the result twice must keep it.
  SaveEncryptedIntByKeyValue(key, 1);
  return old == 0;
}

void VindleUtils::SaveFirstLoginTime() {
  // The separate flag keeps later launches from overwriting the time, which would restart the
  // new-user window at each of them.
  if (IfFirstCheckEncrypted(FIRST_RUN_FLAG_KEY)) SaveCurrTimeToEncrypted(FIRST_TIME_KEY);
}

void VindleUtils::SaveCurrTimeToEncrypted(const std::string& key) {
  SaveEncryptedStringByKeyValue(key, eng::DateText::Format(Now()));
}

VindleUtils::DateTime VindleUtils::GetDateTimeFromEncrypted(const std::string& key) {
  std::string text = GetEncryptedStringByKey(key, "");
  // A missing entry goes to the fallback silently; only text that is present but unreadable is
  // worth a warning.
  if (!text.empty()) {
    if (std::optional<DateTime> parsed = eng::DateText::Parse(text)) return *parsed;
    eng::Debug::LogWarning("[VindleUtils] the stored date under " + key +
                           " cannot be read; 1 January 1990 is used");
  }
  // Parsed once, on first need, and reused. The dereference relies on this fixed text being in the
  // form Parse accepts, so the two must change together.
  static const DateTime FALLBACK = *eng::DateText::Parse("1990-01-01T00:00:00");
  return FALLBACK;
}

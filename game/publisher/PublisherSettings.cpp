#include "game/publisher/PublisherSettings.h"

#include <charconv>
#include <cstdlib>
#include <memory>

namespace {

bool AllOf(const std::string& text, size_t length, bool (*allowed)(char)) {
  if (text.size() != length) return false;
  for (char c : text)
    if (!allowed(c)) return false;
  return true;
}
bool LowerHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}
bool LowerAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}
bool Printable(char c) {
  return c > ' ' && c < 127;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::unique_ptr<PublisherSettings> g_environment;
const PublisherSettings* g_asset = nullptr;

}  // namespace

void PublisherSettings::Fields(eng::FieldVisitor& v) {
  v("analyticsGameKey", analyticsGameKey);
  v("analyticsSecretKey", analyticsSecretKey);
  v("attributionAppToken", attributionAppToken);
  v("attributionAppSecret", attributionAppSecret);
  v("publisherAppId", publisherAppId);
  v("reviewEventToken", reviewEventToken);
  v("secondDayEventToken", secondDayEventToken);
  v("videoShownEventToken", videoShownEventToken);
  v("videoCountEventToken", videoCountEventToken);
  v("applicationId", applicationId);
  v("applicationVersion", applicationVersion);
  v("privacyPolicyURL", privacyPolicyURL);
}

void PublisherSettings::ReadEnvironment() {
  PublisherSettings& s = *this;
  s.name = "environment";
  s.analyticsGameKey = Env("BRUMLO_ANALYTICS_GAME_KEY");
  s.analyticsSecretKey = Env("BRUMLO_ANALYTICS_SECRET_KEY");
  s.attributionAppToken = Env("BRUMLO_ATTRIBUTION_APP_TOKEN");
  s.attributionAppSecret = Env("BRUMLO_ATTRIBUTION_APP_SECRET");
  s.publisherAppId = Env("BRUMLO_PUBLISHER_APP_ID");
  s.reviewEventToken = Env("BRUMLO_REVIEW_EVENT_TOKEN");
  s.secondDayEventToken = Env("BRUMLO_SECOND_DAY_EVENT_TOKEN");
  s.videoShownEventToken = Env("BRUMLO_VIDEO_SHOWN_EVENT_TOKEN");
  s.videoCountEventToken = Env("BRUMLO_VIDEO_COUNT_EVENT_TOKEN");
  s.applicationId = Env("BRUMLO_APPLICATION_ID");
  s.applicationVersion = Env("BRUMLO_APPLICATION_VERSION");
  s.privacyPolicyURL = Env("BRUMLO_PRIVACY_URL");
}

const PublisherSettings& PublisherSettings::Current() {
  if (g_asset) return *g_asset;
  if (!g_environment) {
    g_environment = std::make_unique<PublisherSettings>();
    g_environment->ReadEnvironment();
  }
  return *g_environment;
}

void PublisherSettings::Use(const PublisherSettings* settings) {
  g_asset = settings;
  g_environment.reset();
}

std::string PublisherSettings::AnalyticsKeysProblem() const {
  if (!AllOf(analyticsGameKey, 40, LowerHex))
    return "the setting analyticsGameKey (BRUMLO_ANALYTICS_GAME_KEY) must be 40 lower-case hexadecimal "
           "characters";
  if (!AllOf(analyticsSecretKey, 32, LowerHex))
    return "the setting analyticsSecretKey (BRUMLO_ANALYTICS_SECRET_KEY) must be 32 lower-case hexadecimal "
           "characters";
  return {};
}

std::string PublisherSettings::AttributionProblem() const {
  if (!AllOf(attributionAppToken, 12, LowerAlnum))
    return "the setting attributionAppToken (BRUMLO_ATTRIBUTION_APP_TOKEN) must be 12 lower-case letters "
           "and digits";
  if (!AppSecret().IsSet())
    return "the setting attributionAppSecret (BRUMLO_ATTRIBUTION_APP_SECRET) must be five decimal numbers "
           "id:n1:n2:n3:n4 below 2^32, the id above 0";
  return {};
}

std::string PublisherSettings::PublisherAppIdProblem() const {
  if (!AllOf(publisherAppId, 10, Printable))
    return "the setting publisherAppId (BRUMLO_PUBLISHER_APP_ID) must be ten printable characters";
  return {};
}

sdk::AttributionSecret PublisherSettings::AppSecret() const {
  uint32_t numbers[5] = {};
  const char* p = attributionAppSecret.data();
  const char* end = p + attributionAppSecret.size();
  for (int i = 0; i < 5; ++i) {
    auto [next, ec] = std::from_chars(p, end, numbers[i]);
    if (ec != std::errc() || next == p) return {};
    p = next;
    if (i < 4) {
      if (p == end || *p != ':') return {};
      ++p;
    }
  }
  if (p != end || numbers[0] == 0) return {};
  return {numbers[0], {numbers[1], numbers[2], numbers[3], numbers[4]}};
}

std::vector<std::string> PublisherSettings::Secrets() const {
  std::vector<std::string> out;
  for (const std::string* s :
       {&analyticsGameKey, &analyticsSecretKey, &attributionAppToken, &attributionAppSecret, &publisherAppId,
        &reviewEventToken, &secondDayEventToken, &videoShownEventToken, &videoCountEventToken})
    if (!s->empty()) out.push_back(*s);
  return out;
}

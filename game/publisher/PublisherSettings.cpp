/*
 * Resolves the publisher settings and checks their form. Current returns the asset given to Use,
 * else a copy built once and cached: the local asset's values go in first, then ReadEnvironment
 * overwrites those whose variable exists. One table of names and member pointers drives the field
 * visitor, the copying and the overriding, so a new row reaches all three. The checks test length
 * and characters, or parse the value, and answer with fixed text, so a value cannot slip into a
 * message.
 */
#include "game/publisher/PublisherSettings.h"

#include <charconv>
#include <cstdlib>
#include <memory>

#include "game/framework/Resources.h"

namespace {

// The size is compared first, so an empty text fails for any length above 0.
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
// Space, control characters and DEL are refused. Bytes from 128 up fail as well: they are negative
// where char is signed and not below 127 where it is unsigned.
bool Printable(char c) {
  return c > ' ' && c < 127;
}

// Every setting once: its field name in content and the variable that overrides it.
struct Setting {
  const char* field;
  const char* variable;
  // A pointer to member, so one row serves any PublisherSettings object.
  std::string PublisherSettings::*member;
};
const Setting SETTINGS[] = {
    {"analyticsGameKey", "BRUMLO_ANALYTICS_GAME_KEY", &PublisherSettings::analyticsGameKey},
    {"analyticsSecretKey", "BRUMLO_ANALYTICS_SECRET_KEY", &PublisherSettings::analyticsSecretKey},
    {"attributionAppToken", "BRUMLO_ATTRIBUTION_APP_TOKEN", &PublisherSettings::attributionAppToken},
    {"attributionAppSecret", "BRUMLO_ATTRIBUTION_APP_SECRET", &PublisherSettings::attributionAppSecret},
    {"publisherAppId", "BRUMLO_PUBLISHER_APP_ID", &PublisherSettings::publisherAppId},
    {"reviewEventToken", "BRUMLO_REVIEW_EVENT_TOKEN", &PublisherSettings::reviewEventToken},
    {"secondDayEventToken", "BRUMLO_SECOND_DAY_EVENT_TOKEN", &PublisherSettings::secondDayEventToken},
    {"videoShownEventToken", "BRUMLO_VIDEO_SHOWN_EVENT_TOKEN", &PublisherSettings::videoShownEventToken},
    {"videoCountEventToken", "BRUMLO_VIDEO_COUNT_EVENT_TOKEN", &PublisherSettings::videoCountEventToken},
    {"applicationId", "BRUMLO_APPLICATION_ID", &PublisherSettings::applicationId},
    {"applicationVersion", "BRUMLO_APPLICATION_VERSION", &PublisherSettings::applicationVersion},
    {"privacyPolicyURL", "BRUMLO_PRIVACY_URL", &PublisherSettings::privacyPolicyURL},
};

std::unique_ptr<PublisherSettings> g_environment;
// Not owned. While it is set, Current neither builds nor reads the environment copy.
const PublisherSettings* g_asset = nullptr;

}  // namespace

void PublisherSettings::Fields(eng::FieldVisitor& v) {
  for (const Setting& s : SETTINGS) v(s.field, this->*s.member);
}

void PublisherSettings::ReadEnvironment() {
  name = "environment";
  // A variable that is set but empty still counts and clears its field; only an absent one, for
  // which getenv gives null, keeps the earlier value.
  for (const Setting& s : SETTINGS)
    if (const char* value = std::getenv(s.variable)) this->*s.member = value;
}

const PublisherSettings& PublisherSettings::Current() {
  if (g_asset) return *g_asset;
  // The copy is kept after the first call, so a variable changed later has no effect until Use
  // drops it.
  if (!g_environment) {
    g_environment = std::make_unique<PublisherSettings>();
    // The build's own settings first (the local services' development values), then whatever the
    // environment sets.
    if (auto* local = dynamic_cast<const PublisherSettings*>(Resources::LoadAsset(LOCAL_SETTINGS)))
      for (const Setting& s : SETTINGS) g_environment.get()->*s.member = local->*s.member;
    g_environment->ReadEnvironment();
  }
  return *g_environment;
}

void PublisherSettings::Use(const PublisherSettings* settings) {
  g_asset = settings;
  // This destroys the object Current may have returned before, so no reference to it may be kept
  // across a call of Use.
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

// Accepts the whole text or nothing. "1:2:3:4:5" gives the id 1 and the numbers 2 to 5; "1:2:3:4"
// fails because no colon follows the fourth number, and "0:2:3:4:5" fails on its id.
sdk::AttributionSecret PublisherSettings::AppSecret() const {
  uint32_t numbers[5] = {};
  const char* p = attributionAppSecret.data();
  const char* end = p + attributionAppSecret.size();
  for (int i = 0; i < 5; ++i) {
    auto [next, ec] = std::from_chars(p, end, numbers[i]);
    // For an unsigned type from_chars takes no sign or leading space, and it reports 4294967296
    // (2^32) as out of range.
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

// The list is written by hand, apart from SETTINGS, so a new secret must be added here too. Empty
// settings are left out, since a search for an empty string would match any log.
std::vector<std::string> PublisherSettings::Secrets() const {
  std::vector<std::string> out;
  for (const std::string* s :
       {&analyticsGameKey, &analyticsSecretKey, &attributionAppToken, &attributionAppSecret, &publisherAppId,
        &reviewEventToken, &secondDayEventToken, &videoShownEventToken, &videoCountEventToken})
    if (!s->empty()) out.push_back(*s);
  return out;
}

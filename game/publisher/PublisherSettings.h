#pragma once
// The publisher layer's settings: the outside services' keys, tokens and app secret, the
// attribution event tokens, and the addresses the layer opens. The secrets are never built into the
// code and never written to a log. The settings in use are an asset that Use names, else the build's
// own settings asset (LOCAL_SETTINGS: development values that the local services accept) with every
// BRUMLO_* variable that the environment sets (named at each field) put over it. The checks name
// the setting and the expected form, never the value.
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "sdk/AttributionService.h"

class PublisherSettings : public eng::Asset {
  ENG_TYPE(PublisherSettings, eng::Asset)

  std::string analyticsGameKey;     // BRUMLO_ANALYTICS_GAME_KEY: 40 lower-case hexadecimal characters
  std::string analyticsSecretKey;   // BRUMLO_ANALYTICS_SECRET_KEY: 32 lower-case hexadecimal characters
  std::string attributionAppToken;  // BRUMLO_ATTRIBUTION_APP_TOKEN: 12 lower-case letters and digits
  // BRUMLO_ATTRIBUTION_APP_SECRET: five decimal numbers "id:n1:n2:n3:n4", each below 2^32, id above 0.
  std::string attributionAppSecret;
  std::string publisherAppId;    // BRUMLO_PUBLISHER_APP_ID: ten characters
  std::string reviewEventToken;  // BRUMLO_REVIEW_EVENT_TOKEN: six characters (the first rating)
  // The attribution event tokens (six characters each) of the launch on the day after the first,
  // of a shown rewarded video, and of the reached number of shown videos.
  std::string secondDayEventToken;   // BRUMLO_SECOND_DAY_EVENT_TOKEN
  std::string videoShownEventToken;  // BRUMLO_VIDEO_SHOWN_EVENT_TOKEN
  std::string videoCountEventToken;  // BRUMLO_VIDEO_COUNT_EVENT_TOKEN
  std::string applicationId;         // BRUMLO_APPLICATION_ID: the store's application identifier
  std::string applicationVersion;    // BRUMLO_APPLICATION_VERSION: the build the analytics service gets
  std::string privacyPolicyURL;      // BRUMLO_PRIVACY_URL: the publisher's privacy-policy page

  static constexpr const char* LOCAL_SETTINGS = "data/settings/publisher_local.json";

  void Fields(eng::FieldVisitor& v);

  // The asset in use, else the build's settings with the environment over them (read at the first
  // call and after every Use).
  static const PublisherSettings& Current();
  // Makes `settings` (a loaded asset, alive until quit) the one in use; nullptr returns to the
  // environment.
  static void Use(const PublisherSettings* settings);
  // Sets every field whose BRUMLO_* variable the environment sets; the others keep their values.
  void ReadEnvironment();

  // Empty when the setting has the expected form; else what is wrong, naming the setting.
  std::string AnalyticsKeysProblem() const;
  std::string AttributionProblem() const;
  std::string PublisherAppIdProblem() const;
  // The app secret's five numbers; unset (IsSet false) when attributionAppSecret is malformed.
  sdk::AttributionSecret AppSecret() const;
  // Every configured secret, for checks that none reaches a log.
  std::vector<std::string> Secrets() const;
};

#pragma once
// Shared by the publisher tests: an engine on the virtual clock, the local services writing under a
// temporary directory, the preference stores opened there, settings with made-up secrets in use,
// the log tool on, the log captured; and what each outside service received, gathered after the
// services have answered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/PublisherSettings.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "game/publisher/VindleUtils.h"
#include "sdk/LocalServices.h"
#include "support/TempDir.h"

namespace publishertest {

using Lines = std::vector<std::string>;

// What reached the outside services: analytics design names, event-statistics "name|label",
// publisher SDK event logs "sort|type|position|extra", attribution tokens.
struct Sent {
  Lines analytics;
  Lines stats;
  Lines sdk;
  Lines tokens;
  bool operator==(const Sent&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Sent& s) {
  auto put = [&](const char* name, const Lines& lines) {
    os << name << "[";
    for (const auto& l : lines) os << l << ";";
    os << "] ";
  };
  put("analytics", s.analytics);
  put("stats", s.stats);
  put("sdk", s.sdk);
  put("tokens", s.tokens);
  return os;
}

class PublisherTest : public ::testing::Test {
 protected:
  PublisherTest() {
    eng::Prefs::Open(dir.Path());
    eng::SecurePrefs::Open(dir.Path());
    settings.analyticsGameKey = "3f5c0d9e8b7a6c5d4e3f2a1b0c9d8e7f6a5b4c3d";
    settings.analyticsSecretKey = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
    settings.attributionAppToken = "q7w8e9r0t1y2";
    settings.attributionAppSecret = "3:1597534862:2684135790:3141592653:2718281828";
    settings.publisherAppId = "KX04TQ77ZP";
    settings.reviewEventToken = "rv7q2k";
    settings.applicationId = "org.example.brumlo";
    settings.applicationVersion = "1.4.0";
    settings.privacyPolicyURL = "https://example.org/privacy";
    PublisherSettings::Use(&settings);
    LogTool::logFlg = true;
    LogTool::debug = true;
    VindleUtils::extraData.clear();
    VindleUtils::getReceiveExtraData = false;
  }
  ~PublisherTest() override {
    VindleSDKAdapter::DestroyInstance();
    PublisherSettings::Use(nullptr);
    LogTool::logFlg = LogTool::DEFAULT_ON;
    LogTool::debug = LogTool::DEFAULT_ON;
    eng::Debug::SetEnabled(true);
    eng::Debug::SetInfoEnabled(true);
    eng::Prefs::Close();
    eng::SecurePrefs::Close();
  }

  // The adapter and the analytics manager started, their start-up traffic answered and forgotten.
  void StartPublisher() {
    VindleSDKAdapter::Instance().Init();
    VindleAnalyticsManager::Instance()->Init();
    engine.RunFrames(4);
    Forget();
  }
  void Forget() {
    services.analytics.ClearRecords();
    services.eventStats.ClearRecords();
    services.attribution.ClearRecords();
    services.publisher.ClearCalls();
    _tokensSeen = services.attribution.Tokens().size();
    log.Clear();
  }
  // Lets the services answer, then what they received since the last Forget.
  Sent Collect() {
    engine.RunFrames(2);
    Sent s;
    for (const auto& r : services.analytics.DeliveredCalls("design")) s.analytics.push_back(r["name"]);
    for (const auto& r : services.eventStats.DeliveredCalls("event"))
      s.stats.push_back(r["name"].get<std::string>() + "|" + r["label"].get<std::string>());
    for (const auto& c : services.publisher.Calls()) {
      if (c.method != "vindleEventLog") continue;
      s.sdk.push_back(c.args[0] + "|" + c.args[1] + "|" + c.args[2] + "|" + c.args[3]);
    }
    const auto& tokens = services.attribution.Tokens();
    s.tokens.assign(tokens.begin() + static_cast<long>(std::min(_tokensSeen, tokens.size())), tokens.end());
    return s;
  }

  eng::Engine engine;
  test::TempDir dir{"brumlo-publisher"};
  eng::LogCapture log;
  sdk::LocalServices services{dir.Path() / "sdk"};
  PublisherSettings settings;

 private:
  size_t _tokensSeen = 0;
};

}  // namespace publishertest

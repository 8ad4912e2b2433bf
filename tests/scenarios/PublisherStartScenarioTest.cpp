// The game's first scene from content, headless on the virtual clock, with the local outside
// services: the publisher layer starts from the scene, loads a rewarded video two seconds in, shows
// it for a placement with its result reaching the caller, and stays one layer when the scene loads
// again.
#include <gtest/gtest.h>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"
#include "game/economy/ContentResources.h"
#include "game/framework/Resources.h"
#include "game/publisher/PublisherSettings.h"
#include "game/publisher/VindleAdManager.h"
#include "game/publisher/VindleManager.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "game/publisher/VindleUtils.h"
#include "sdk/LocalServices.h"
#include "support/TempDir.h"

namespace {

struct PublisherStartScenario : ::testing::Test {
  PublisherStartScenario() {
    eng::Prefs::Open(dir.Path());
    eng::SecurePrefs::Open(dir.Path());
    eng::ContentDatabase::Install(&content);
    Resources::SetSource(&resources);
    settings.analyticsGameKey = "0123456789abcdef0123456789abcdef01234567";
    settings.analyticsSecretKey = "fedcba9876543210fedcba9876543210";
    settings.attributionAppToken = "a1b2c3d4e5f6";
    settings.attributionAppSecret = "1:11:22:33:44";
    settings.publisherAppId = "APP0000042";
    PublisherSettings::Use(&settings);
  }
  ~PublisherStartScenario() override {
    eng::SceneManager::LoadSceneNow("Empty");
    VindleSDKAdapter::DestroyInstance();
    PublisherSettings::Use(nullptr);
    Resources::SetSource(nullptr);
    eng::ContentDatabase::Install(nullptr);
    eng::SecurePrefs::Close();
    eng::Prefs::Close();
    eng::Physics2D::ResetSettings();
    eng::LayerMask::ResetLayerNames();
  }

  test::TempDir dir{"brumlo-publisher-start"};
  eng::Engine engine;
  eng::ContentDatabase content;
  ContentResources resources{content};
  eng::LogCapture log;
  sdk::LocalServices services{dir.Path() / "services"};
  PublisherSettings settings;
};

TEST_F(PublisherStartScenario, TheFirstSceneBringsUpThePublisherLayerThatShowsARewardedVideo) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
  engine.RunFrames(3);
  auto managers = eng::FindObjectsOfType<VindleManager>();
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers[0]->gameObject().scene(), engine.keptScene());
  EXPECT_EQ(services.publisher.CallCount("init"), 1);
  EXPECT_EQ(services.analytics.DeliveredCalls("design").size(), 1u);  // "pre_start"
  EXPECT_EQ(services.analytics.DeliveredCalls("design")[0]["name"], "pre_start");

  engine.RunSeconds(2.5f);
  EXPECT_EQ(services.publisher.CallCount("loadReward"), 1);
  VindleAdManager* ads = VindleAdManager::Instance();
  ASSERT_TRUE(ads->IsReadyVideo());

  std::vector<VindleVideoStatus> statuses;
  ads->ShowVideo([&](VindleVideoStatus s) { statuses.push_back(s); },
                 VindleVideoPlace("revive", "revive", "revive"));
  engine.RunFrames(3);
  EXPECT_EQ(statuses, (std::vector<VindleVideoStatus>{VindleVideoStatus::CLOSE, VindleVideoStatus::SUCCESS}));
  EXPECT_EQ(services.publisher.CallCount("loadReward"), 2);  // the next video after the close

  // The first scene again: the running layer stays alone and counts nothing twice.
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
  engine.RunFrames(3);
  EXPECT_EQ(eng::FindObjectsOfType<VindleManager>().size(), 1u);
  EXPECT_EQ(services.publisher.CallCount("init"), 1);
  EXPECT_EQ(VindleUtils::GetEncryptedIntByKey(VindleUtils::LAUNCH_COUNT_KEY, 0), 1);
  for (const auto& line : log.lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

}  // namespace

/*
 * Plays the privacy consent flow from the first start to the move into the next scene, through a
 * gate, an overlay and two buttons. The fixture starts in the scene "Start" with "Menu" set as the
 * scene after consent, so a test sees from the active scene's name whether the flow has moved on.
 * Nothing advances until a test runs frames or seconds, which lets it check the moments before and
 * after a step.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/Prefs.h"
#include "game/online/privacy/OverlayPrivacy.h"
#include "game/online/privacy/Privacy.h"
#include "game/online/privacy/PrivacyGate.h"
#include "game/support/FakeResources.h"
#include "support/SceneStandIn.h"
#include "support/TempDir.h"

namespace {

struct PrivacyTest : ::testing::Test {
  test::TempDir dir{"brumlo-privacy"};
  test::FakeResources resources;
  eng::Engine engine;
  eng::LogCapture log;
  // A reference to the asset in resources, so resources has to be declared above it. Components
  // keep a pointer to this object and see what a test changes in it later.
  PrivacySettings& settings = resources.AddAsset<PrivacySettings>("privacy");
  test::SceneStandIn start{"Start", [](eng::Scene&) {}};
  test::SceneStandIn menu{"Menu", [](eng::Scene&) {}};

  PrivacyTest() {
    eng::Prefs::Open(dir.Path());
    settings.afterPrivacyScene.name = "Menu";
    settings.url = "https://example.org/privacy";
    resources.AddTemplate("Privacy").AddComponent<Privacy>()->_settings = &settings;
    eng::SceneManager::LoadSceneNow("Start");
  }
  // Runs before the members are destroyed, so the preferences close while their directory still
  // exists.
  ~PrivacyTest() override { eng::Prefs::Close(); }
  static std::string Active() { return eng::SceneManager::activeScene()->name(); }
  PrivacyGate* Gate() {
    auto* gate = engine.CreateObject("gate")->AddComponent<PrivacyGate>();
    gate->_settings = &settings;
    return gate;
  }
};

TEST_F(PrivacyTest, FirstStartAcceptsOnTheNextFrameAndMovesOn) {
  Gate();
  engine.Frame();  // the gate starts
  EXPECT_FALSE(PrivacySettings::HasAccepted());
  engine.RunFrames(2);
  EXPECT_EQ(Active(), "Menu");
  EXPECT_TRUE(PrivacySettings::HasAccepted());
  // Pins the stored key and value, which HasAccepted alone would not notice changing.
  EXPECT_EQ(eng::Prefs::GetInt("privacy_accepted"), 1);
}

TEST_F(PrivacyTest, StoredConsentKeepsTheGateStillUnlessShowPrivacyIsAsked) {
  PrivacySettings::SetHasAccepted(true);
  PrivacyGate* gate = Gate();
  // As many frames as the first start needs to reach "Menu" (1 + 2), so staying in "Start" is not
  // just a matter of time.
  engine.RunFrames(3);
  EXPECT_EQ(Active(), "Start");
  gate->ShowPrivacy();
  engine.RunFrames(3);
  EXPECT_EQ(Active(), "Menu");
}

TEST_F(PrivacyTest, TheOverlayRedirectsAtOnceWithConsentAndShowsTheMessageOtherwise) {
  for (bool accepted : {false, true}) {
    eng::SceneManager::LoadSceneNow("Start");
    PrivacySettings::SetHasAccepted(accepted);
    eng::GameObject* go = engine.CreateObject("OverlayPrivacy");
    // Inactive while it is put together, so that the overlay has its text by the time it wakes.
    go->SetActive(false);
    auto* overlay = go->AddComponent<OverlayPrivacy>();
    overlay->text.Reset(go->AddComponent<eng::Text>());
    go->SetActive(true);
    engine.Frame();
    EXPECT_EQ(Active(), accepted ? "Menu" : "Start") << accepted;
    if (!accepted) {
      EXPECT_EQ(overlay->text->text(), "You have to accept this");
    }
  }
}

TEST_F(PrivacyTest, AcceptStoresConsentAndMovesOnASecondLater) {
  auto* accept = engine.CreateObject("Accept")->AddComponent<PrivacyAcceptButton>();
  accept->Click();
  EXPECT_TRUE(PrivacySettings::HasAccepted());
  engine.RunSeconds(0.9f);
  EXPECT_EQ(Active(), "Start");
  // 0.9 + 0.2 = 1.1 seconds since the click, just past the one second delay.
  engine.RunSeconds(0.2f);
  EXPECT_EQ(Active(), "Menu");
}

TEST_F(PrivacyTest, TheOpenLinkButtonOpensTheUrlAndRefusesWithoutOne) {
  eng::RecordingUrlOpener opener;
  eng::Platform::SetUrlOpener(&opener);
  auto* open = engine.CreateObject("Open")->AddComponent<PrivacyOpenButton>();
  open->Click();
  settings.url.clear();
  EXPECT_FALSE(open->CanClick());
  open->Click();
  // One entry after two clicks: the click without a url opened nothing.
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.org/privacy"});
  EXPECT_TRUE(log.Contains("Privacy.script.GetSettings().url : https://example.org/privacy"));
  eng::Platform::SetUrlOpener(nullptr);
}

}  // namespace

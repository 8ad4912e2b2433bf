/*
 * Calls the static helpers of VindleUtils through the PublisherTest fixture and checks their side
 * effects: collected tokens, opened addresses, log lines and values in the encrypted store. Inputs
 * such as the system language or the privacy address are set on the fixture before the call that
 * reads them.
 */
#include "game/publisher/VindleUtils.h"
#include "tests/game/publisher/PublisherTestSupport.h"

namespace {

using publishertest::Lines;
using publishertest::PublisherTest;

TEST_F(PublisherTest, TheFirstRatingIsReportedOncePerInstall) {
  VindleUtils::AddReviewLog();
  VindleUtils::AddReviewLog();
  EXPECT_EQ(Collect().tokens, Lines{"rv7q2k"});
  EXPECT_EQ(VindleUtils::GetEncryptedIntByKey("Vindle_REVIEWED", 0), 1);
  EXPECT_TRUE(log.Contains("[VindleUtils]评价打点"));
}

TEST_F(PublisherTest, StoreAndPrivacyPagesOpenTheirSettingsAddress) {
  VindleUtils::OpenReviewURL();
  VindleUtils::OpenPrivacyURL();
  settings.privacyPolicyURL.clear();
  VindleUtils::OpenPrivacyURL();
  // The third call adds no entry: with the privacy address cleared it only logs, so two addresses
  // remain.
  EXPECT_EQ(services.device.OpenedURLs(),
            (Lines{"market://details?id=org.example.brumlo", "https://example.org/privacy"}));
  EXPECT_TRUE(log.ContainsPart("the setting privacyPolicyURL (BRUMLO_PRIVACY_URL) is empty"));
}

TEST_F(PublisherTest, IsCNTestsTheSystemLanguageName) {
  struct Case {
    const char* language;
    bool cn;
  };
  const Case cases[] = {{"Chinese", true}, {"ChineseSimplified", true}, {"English", false}, {"", false}};
  for (const auto& c : cases) {
    services.device.SetSystemLanguage(c.language);
    // Without this, a line logged for an earlier case would satisfy the check for a later one.
    log.Clear();
    EXPECT_EQ(VindleUtils::IsCN(), c.cn) << c.language;
    EXPECT_TRUE(log.Contains(c.cn ? "vindle:isCan = true" : "vindle:isCan = false"));
  }
}

TEST_F(PublisherTest, EncryptedValuesAreKeptInTheSecureStore) {
  VindleUtils::SaveEncryptedIntByKeyValue("Vindle_VideoShowCount", 3);
  VindleUtils::SaveEncryptedStringByKeyValue("k", "v");
  EXPECT_EQ(eng::SecurePrefs::GetInt("Vindle_VideoShowCount"), 3);
  EXPECT_EQ(VindleUtils::GetEncryptedIntByKey("missing", 9), 9);
  EXPECT_EQ(VindleUtils::GetEncryptedStringByKey("k", ""), "v");
}

}  // namespace

/*
 * Checks where the publisher settings come from and what a whole program run says about them. The
 * fixture tests read the settings in this process, with the build's content as the resource source
 * and environment variables laid over it. The settings in use are kept between reads, so
 * Use(nullptr) has to drop them before a changed variable is seen. The program test starts the
 * real binary through the shell and examines its output and exit status.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "BuildPaths.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "game/economy/ContentResources.h"
#include "game/publisher/PublisherSettings.h"
#include "support/TempDir.h"

namespace {

// Sets one environment variable for the test's length, restoring what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : _name(name) {
    // The old value is copied before setenv runs, because the pointer from getenv may not stay
    // valid once the variable changes.
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value, 1);
  }
  ~ScopedVariable() {
    // An empty optional means the variable did not exist, which is different from one set to empty
    // text, so it is removed and not set to "".
    if (_old) setenv(_name, _old->c_str(), 1);
    else unsetenv(_name);
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

struct PublisherSettingsTest : ::testing::Test {
  eng::Engine engine;
  eng::ContentDatabase content;
  ContentResources resources{content};
  void SetUp() override {
    Resources::SetSource(&resources);
    // Drops settings kept from an earlier test, so the first Current reads them through the source
    // just set.
    PublisherSettings::Use(nullptr);
  }
  void TearDown() override {
    PublisherSettings::Use(nullptr);
    Resources::SetSource(nullptr);
  }
};

// What the program prints to its console in a short headless run, and its exit status.
int RunProgram(const std::string& environment, std::string& out) {
  test::TempDir data;
  // The environment text becomes NAME=value prefixes of the shell command and applies to this run
  // alone. Standard error is joined to standard output, so a message on either one ends up in out.
  std::string cmd = environment + " " + BRUMLO_TEST_BINARY_DIR + "/brumlo --headless --frames 120 --data-dir '" +
                    data.Path().string() + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  // pclose gives a wait status, which must be unpacked to get the exit code. A failed popen, or a
  // program ended by a signal, comes back as -1.
  int status = p ? pclose(p) : -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(PublisherSettingsTest, TheBuildsSettingsStartEveryServiceAndTheEnvironmentOverridesThemOneByOne) {
  // Variables set on the machine running the tests would override the build's values, so these two
  // are removed before the first read.
  unsetenv("BRUMLO_PUBLISHER_APP_ID");
  unsetenv("BRUMLO_ANALYTICS_GAME_KEY");
  const PublisherSettings& local = PublisherSettings::Current();
  EXPECT_EQ(local.AnalyticsKeysProblem(), "");
  EXPECT_EQ(local.AttributionProblem(), "");
  EXPECT_EQ(local.PublisherAppIdProblem(), "");
  EXPECT_TRUE(local.AppSecret().IsSet());

  ScopedVariable appId("BRUMLO_PUBLISHER_APP_ID", "short");
  PublisherSettings::Use(nullptr);  // read again
  const PublisherSettings& overridden = PublisherSettings::Current();
  EXPECT_EQ(overridden.publisherAppId, "short");
  EXPECT_NE(overridden.PublisherAppIdProblem(), "") << "a malformed value from the environment is refused";
  EXPECT_EQ(overridden.AnalyticsKeysProblem(), "") << "the settings the environment leaves alone keep theirs";
}

// A player's default start prints nothing; a malformed setting still says which setting it is.
TEST(ProgramStart, ADefaultRunIsQuietAndAMalformedSettingIsNamed) {
  std::string quiet;
  // SDL's dummy drivers let the program run on a machine with no display or sound device.
  EXPECT_EQ(RunProgram("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", quiet), 0);
  EXPECT_EQ(quiet, "");

  std::string named;
  EXPECT_EQ(RunProgram("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BRUMLO_PUBLISHER_APP_ID=x", named), 0);
  EXPECT_NE(named.find("publisherAppId (BRUMLO_PUBLISHER_APP_ID)"), std::string::npos) << named;
  EXPECT_EQ(named.find("BRUMLO_PUBLISHER_APP_ID=x"), std::string::npos) << "the value itself is never printed";
}

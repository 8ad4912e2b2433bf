#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"

namespace {
// The log's switches are process-wide and a test may change them (a scene whose publisher start-up
// quiets the information lines): every test starts with the whole log on. Reachability reads the
// machine, which differs between machines: every test starts online, whatever the machine says.
class LogSwitchReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    eng::Debug::SetEnabled(true);
    eng::Debug::SetInfoEnabled(true);
    eng::Reachability::Set(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
};
}  // namespace

int main(int argc, char** argv) {
  // Tests never open a window or a sound card: SDL uses its dummy drivers everywhere.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new LogSwitchReset);
  return RUN_ALL_TESTS();
}

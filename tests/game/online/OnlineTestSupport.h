#pragma once
// Shared by the online tests: an engine on the virtual clock, the preferences and the local
// services (backend included) under a temporary directory, the debug log tool on, the log
// captured, the reachability back to its default afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Reachability.h"
#include "engine/storage/Prefs.h"
#include "game/online/BackendManager.h"
#include "game/publisher/LogTool.h"
#include "sdk/LocalServices.h"
#include "sdk/Services.h"
#include "support/TempDir.h"

namespace onlinetest {

class OnlineTest : public ::testing::Test {
 protected:
  OnlineTest() {
    eng::Prefs::Open(dir.Path());
    eng::Platform::SetDeviceId(&deviceId);
    LogTool::logFlg = true;
  }
  ~OnlineTest() override {
    LogTool::logFlg = LogTool::DEFAULT_ON;
    eng::Platform::SetDeviceId(nullptr);
    eng::Reachability::Reset();
    eng::Prefs::Close();
  }

  // Signs the device in through the manager and lets the account info and profile arrive.
  BackendManager& SignIn() {
    BackendManager* manager = BackendManager::script();
    manager->AnonymousSignIn();
    engine.RunFrames(4);
    EXPECT_TRUE(manager->IsClientLoggedIn());
    return *manager;
  }
  sdk::LocalBackend& backend() { return services->backend; }

  eng::Engine engine;
  test::TempDir dir{"brumlo-online"};
  eng::LogCapture log;
  eng::FixedDeviceId deviceId{"0123456789abcdef0123456789abcdef"};
  std::unique_ptr<sdk::LocalServices> services = std::make_unique<sdk::LocalServices>(dir.Path() / "sdk");
};

}  // namespace onlinetest

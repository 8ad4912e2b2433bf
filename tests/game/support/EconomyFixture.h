#pragma once
// A fresh install for economy tests: both preference stores opened in a temporary directory, an
// engine, captured log, test resources, and a clock for the persistent timers that the test moves.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"
#include "game/economy/PersistentTimers.h"
#include "game/support/FakeResources.h"

namespace test {

class EconomyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "brumlo-economy-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    ASSERT_TRUE(eng::Prefs::Open(dir));
    ASSERT_TRUE(eng::SecurePrefs::Open(dir));
    PersistentTimers::SetNowSource([this] { return now; });
  }
  void TearDown() override {
    PersistentTimers::SetNowSource(nullptr);
    eng::Prefs::Close();
    eng::SecurePrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // Closes and reopens both stores: what a restart of the program sees.
  void Restart() {
    eng::Prefs::Close();
    eng::SecurePrefs::Close();
    ASSERT_TRUE(eng::Prefs::Open(dir));
    ASSERT_TRUE(eng::SecurePrefs::Open(dir));
  }
  // A data asset as the content loader would make it: named, then its creation hook.
  template <class T>
  T& Asset(const std::string& name) {
    T& asset = resources.AddAsset<T>("data/" + name + ".json");
    asset.name = name;
    asset.OnCreate();
    return asset;
  }
  // 10:00:00 local time on a fixed day.
  static std::chrono::system_clock::time_point TenOClock() {
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 5;
    tm.tm_mday = 15;
    tm.tm_hour = 10;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
  }

  std::filesystem::path dir;
  FakeResources resources;
  eng::Engine engine;
  eng::LogCapture log;
  std::chrono::system_clock::time_point now = TenOClock();
};

}  // namespace test

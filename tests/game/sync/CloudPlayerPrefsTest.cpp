/*
 * Follows a synced value from text to storage: conversion of texts to types, the serialised map,
 * value assets that keep their state as strings in eng::Prefs, and the rules that settle a local
 * text against one from the server. CloudPlayerPrefs::native() gives the system whose platform
 * settings match the active ones, or null, in which case values still work on local preferences.
 * Templates are therefore registered before native() is first called or a value is first used.
 */
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "game/sync/CloudPlayerPrefs.h"
#include "game/sync/CloudPlayerPrefsSystemDekstop.h"
#include "game/sync/CloudPlayerPrefsSystemSerialized.h"
#include "game/sync/DictionarySerializeAble.h"
#include "game/framework/managers/SettingsManager.h"
#include "game/sync/SyncValueBoolean_TrueOverFalse.h"
#include "game/sync/SyncValueBoolean_UseServer.h"
#include "game/sync/SyncValueInt_HighOverLow.h"
#include "game/sync/SyncValueInt_UseServer.h"
#include "game/support/EconomyFixture.h"

using namespace Tarnwick::CloudPlayerPrefs;

namespace {

TEST(TypeConversionTest, TextsReadAsStoredTypes) {
  // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
  struct IntCase {
    const char* text;
    int value;
  } ints[] = {{"42", 42},
              {"a42", 42},
              {"4.2", 0},
              {"-7", -7},
              {"", 0},
              {"x", 0},
              {"2147483647", 2147483647},
              {"-2147483648", -2147483647 - 1},
              {"2147483648", 0},
              {"007", 7}};
  // Other characters are dropped before parsing, so "a42" gives 42, but the point stays and "4.2"
  // fails as an int. Failures give 0, and so does a number one past the largest int, which is not
  // clamped.
  for (const auto& c : ints) EXPECT_EQ(TypeConversion::GetInt(c.text), c.value) << c.text;
  for (const char* t : {"1", "t"}) EXPECT_TRUE(TypeConversion::GetBool(t)) << t;
  // The match is exact and case-sensitive: even the full word "true" reads as false.
  for (const char* t : {"T", "true", "", "f", "0"}) EXPECT_FALSE(TypeConversion::GetBool(t)) << t;
  // The minus sign is dropped here, although GetInt and GetFloat both keep it.
  EXPECT_EQ(TypeConversion::KeepNumbers("Ab-1.5c"), "1.5");
  EXPECT_EQ(TypeConversion::GetFloat("1.5"), 1.5f);
  EXPECT_EQ(TypeConversion::GetFloat("-0.25"), -0.25f);
  EXPECT_EQ(TypeConversion::GetFloat("1.2.3"), 0.0f);
}

TEST(DictionarySerializeAbleTest, TextFormRoundTripsAndSkipsMalformedPieces) {
  DictionarySerializeAble map;
  EXPECT_EQ(map.GetSerialized(), "");
  map.Set("a", "1");
  map.Set("b", "t");
  EXPECT_EQ(map.GetSerialized(), "a:1;b:t;");
  DictionarySerializeAble back;
  back.Set("keep", "me");
  // Reading merges into the map, so "keep" survives. Pieces without exactly one colon are skipped:
  // "x:1:2", the empty one and "noColon".
  back.SetSerialized("a:1;b:t;x:1:2;;noColon");
  // Entries come out in the order they were added, not sorted by key.
  EXPECT_EQ(back.GetSerialized(), "keep:me;a:1;b:t;");
  eng::LogCapture log;
  EXPECT_EQ(back.Get("x"), std::nullopt);
  EXPECT_TRUE(log.Contains("data does not container key 'x'"));
  EXPECT_EQ(back.Get("a"), "1");
}

struct CloudPlayerPrefsTest : test::EconomyFixture {
  // A desktop system paired with the active platform settings.
  void WithDesktopSystem() {
    // The settings manager and the system reference below point at the same asset; that match is
    // what makes native() pick the desktop system.
    resources.AddTemplate("SettingsManager").AddComponent<SettingsManager>()->android_settings = &android;
    systemTemplate = &resources.AddTemplate("CloudPlayerPrefsSystemDekstop");
    systemTemplate->AddComponent<CloudPlayerPrefsSystemDekstop>();
    auto* manager = resources.AddTemplate("CloudPlayerPrefs").AddComponent<CloudPlayerPrefs>();
    manager->_settings = &settings;
    manager->_systems = {SystemReference{&android, eng::Ref<eng::GameObject>(systemTemplate)}};
  }
  template <class T>
  T& Value(const std::string& id) {
    // The path must be unique too: registering it twice would destroy the first asset while the
    // settings still point at it.
    T& v = Asset<T>(id + "_value" + std::to_string(++values));  // two values may share an id
    v.id = id;
    settings.AddValue(&v);
    return v;
  }
  // These members are built before SetUp opens the stores, so their OnCreate runs without open
  // preferences.
  TarnwickSettings& android = Asset<TarnwickSettings>("android");
  CloudPlayerPrefsSettings& settings = Asset<CloudPlayerPrefsSettings>("cloud_settings");
  eng::GameObject* systemTemplate = nullptr;
  int values = 0;
};

TEST_F(CloudPlayerPrefsTest, DesktopSystemKeepsValuesAsLocalStringsAndReportsSynced) {
  WithDesktopSystem();
  auto& flag = Value<SyncValueBoolean_TrueOverFalse>("sp_vip");
  auto& count = Value<SyncValueInt_HighOverLow>("count");
  CloudPlayerPrefsSystemAbstract* system = CloudPlayerPrefs::native();
  ASSERT_NE(system, nullptr);
  EXPECT_NE(dynamic_cast<CloudPlayerPrefsSystemDekstop*>(system), nullptr);
  EXPECT_EQ(system->GetGlobalSettings(), &settings);
  flag.SetIsTrue(true);
  EXPECT_EQ(eng::Prefs::GetString("sp_vip"), "t");
  // Written past the value object, to show that it reads the store anew instead of remembering
  // "t". Both texts count as true.
  eng::Prefs::SetString("sp_vip", "1");
  EXPECT_TRUE(flag.IsTrue());
  count.SetInt(-7);
  EXPECT_EQ(eng::Prefs::GetString("count"), "-7");
  EXPECT_EQ(count.Int(), -7);  // the sign survives the round trip
  EXPECT_FALSE(log.ContainsPart("No system found"));
}

TEST_F(CloudPlayerPrefsTest, WithoutAMatchingSystemValuesStillComeFromLocalPreferences) {
  auto* manager = resources.AddTemplate("CloudPlayerPrefs").AddComponent<CloudPlayerPrefs>();
  manager->_settings = &settings;
  auto& flag = Value<SyncValueBoolean_UseServer>("sp_vip");
  eng::Prefs::SetString("sp_vip", "t");
  // A null system is a normal result here; the values below then read and write local preferences
  // directly.
  EXPECT_EQ(CloudPlayerPrefs::native(), nullptr);
  EXPECT_TRUE(log.ContainsPart("No system found for"));
  EXPECT_TRUE(flag.IsTrue());
  flag.SetIsTrue(false);
  EXPECT_EQ(eng::Prefs::GetString("sp_vip"), "f");
  EXPECT_EQ(CloudPlayerPrefs::GetValueById("sp_vip"), &flag);
}

TEST_F(CloudPlayerPrefsTest, ResolversWriteAndRaiseOnlyWhenTheValueChanges) {
  WithDesktopSystem();
  auto& high = Value<SyncValueInt_HighOverLow>("high");
  auto& trueWins = Value<SyncValueBoolean_TrueOverFalse>("flag");
  auto& server = Value<SyncValueInt_UseServer>("server");
  int synced = 0;
  for (SyncValue* v : std::initializer_list<SyncValue*>{&high, &trueWins, &server})
    v->onSync.Add([&] { ++synced; });
  struct Case {
    SyncValue* value;
    const char* local;
    const char* serverText;
    const char* stored;
    int raised;
  } cases[] = {
      {&high, "5", "9", "9", 1},     {&high, "9", "5", "9", 0}, {&trueWins, "f", "t", "t", 1},
      {&trueWins, "t", "f", "t", 0}, {&server, "5", "", "", 1},
  };
  // With the higher value winning, 5 against 9 stores 9 and raises once, while 9 against 5 changes
  // nothing and stays quiet. The last case shows that the server's text wins even when it is
  // empty: "5" is replaced by "" and the event is raised.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value->id) + " " + c.local + " against " + c.serverText);
    synced = 0;
    // Setting the local text directly in the preferences does not raise onSync, so the counter
    // sees only what ResolveValue does.
    eng::Prefs::SetString(c.value->id, c.local);
    c.value->ResolveValue(c.serverText);
    EXPECT_EQ(eng::Prefs::GetString(c.value->id), c.stored);
    EXPECT_EQ(synced, c.raised);
  }
}

TEST_F(CloudPlayerPrefsTest, LaterEntriesWinLookupsAndUnknownIdsWarn) {
  WithDesktopSystem();
  auto& first = Value<SyncValueInt_UseServer>("same");
  // This first lookup matters: it fills the lookup that adding the second value must discard.
  EXPECT_EQ(settings.GetValueById("same"), &first);
  auto& second = Value<SyncValueInt_UseServer>("same");  // AddValue drops the lookup
  EXPECT_EQ(settings.GetValueById("same"), &second);
  std::vector<std::string> warnings;
  CloudPlayerPrefs::script()->OnVerbose.Add(
      [&](std::string text, Manager::LOG_TYPE) { warnings.push_back(text); });
  EXPECT_EQ(settings.GetValueById("none"), nullptr);
  EXPECT_EQ(warnings, std::vector<std::string>{"'none' sync value was not found"});
  // Letters become lower case, and the space and the hyphen are removed.
  EXPECT_EQ(CloudPlayerPrefsSystemAbstract::MakeGameCenterSafe("My Score-2"), "myscore2");
}

TEST_F(CloudPlayerPrefsTest, StartupWipeRunsOnlyWhenAskedAndOncePerSystem) {
  eng::Prefs::SetString("keep", "x");
  WithDesktopSystem();
  ASSERT_NE(CloudPlayerPrefs::native(), nullptr);
  EXPECT_TRUE(eng::Prefs::HasKey("keep"));  // the shipped setting keeps the data

  settings._deleteDataOnStartup = true;
  CloudPlayerPrefsSystemAbstract* system = CloudPlayerPrefs::native();
  system->DispatchOnSynced();
  EXPECT_FALSE(eng::Prefs::HasKey("keep"));
  // The key is written again after the wipe. The second dispatch leaves it alone, although the
  // setting is still on, because this system has already wiped once.
  eng::Prefs::SetString("keep", "y");
  system->DispatchOnSynced();
  EXPECT_TRUE(eng::Prefs::HasKey("keep"));
}

// A minimal concrete system that reads and writes plain preferences, so that the copying in the
// base class can be tested by itself.
class SerializedProbe : public CloudPlayerPrefsSystemSerialized {
  ENG_TYPE(SerializedProbe, CloudPlayerPrefsSystemSerialized)
  void SetValue(const std::string& id, const std::string& value) override {
    eng::Prefs::SetString(id, value);
  }
  std::string GetValue(const std::string& id) override { return eng::Prefs::GetString(id); }
};

TEST_F(CloudPlayerPrefsTest, SerializedSystemCopiesTheNonEmptyValues) {
  WithDesktopSystem();
  Value<SyncValueInt_UseServer>("a");
  Value<SyncValueInt_UseServer>("b");
  eng::Prefs::SetString("a", "3");
  auto* probe = engine.CreateObject("probe")->AddComponent<SerializedProbe>();
  // The probe is created directly rather than through CloudPlayerPrefs, so it is given its
  // settings by hand.
  probe->globalSettings = &settings;
  probe->SetSyncDataToLocalState();
  // "b" was never stored and reads as an empty text, so it is left out instead of appearing as
  // "b:;".
  EXPECT_EQ(probe->serializer.GetSerialized(), "a:3;");
}

}  // namespace
